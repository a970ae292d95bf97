#!/usr/bin/env bash
# Builds and runs every test: the normal build, then again with AddressSanitizer and
# UndefinedBehaviorSanitizer, then short fuzz runs of the saved-text reader and the saves store.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Runs a step and says how long it took, so a slow CI run shows where its time went.
timed() {
  local name=$1 start=$SECONDS
  shift
  "$@"
  printf '%s took %d min %02d s\n' "$name" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60))
}

build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -DQUENMOOR_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() { (cd "$1" && ctest --output-on-failure -j "$jobs"); }

# Each fuzz target (the reader of saved texts; whole saves stores read into games) gets 45 seconds
# of arbitrary input; any crash, hang, leak or sanitizer report fails the run.
build_fuzz() {
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUENMOOR_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_unserializer fuzz_saves_store
}

run_fuzz() {
  local target=$1 dir=build-fuzz corpus status=0
  corpus=$(mktemp -d)
  "$dir/fuzz/fuzz_$target" -max_total_time=45 -timeout=5 -rss_limit_mb=2048 -max_len=4096 \
    -artifact_prefix="$dir/" "$corpus" "fuzz/corpus/$target" >"$dir/fuzz-$target.log" 2>&1 || status=$?
  rm -rf "$corpus"
  if ((status)); then
    tail -n 60 "$dir/fuzz-$target.log"
    echo "The fuzz run of $target failed; the input is saved in $dir/." >&2
    return "$status"
  fi
  grep -E '^Done [0-9]+ runs' "$dir/fuzz-$target.log"
}

timed "Setup" scripts/setup.sh
timed "Normal build" build build
timed "Normal tests" run_tests build
timed "Sanitized build" build build-asan -DQUENMOOR_SANITIZE=ON
timed "Sanitized tests" run_tests build-asan
timed "Fuzz build" build_fuzz
timed "Fuzz run of the saved-text reader" run_fuzz unserializer
timed "Fuzz run of the saves store" run_fuzz saves_store
