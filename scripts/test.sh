#!/usr/bin/env bash
# Builds and runs every test: the game optimised as the play command builds it (with warnings
# as errors), every source file compiled alone, the game again with AddressSanitizer and
# UndefinedBehaviorSanitizer, then short fuzz runs of the saved-text reader and the saves store.
# Each build has a folder of its own, apart from the play command's, and every option is given
# each time.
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
  cmake -S . -B "$dir" -DBUILD_TESTING=ON -DQUENMOOR_WERROR=ON -DQUENMOOR_FUZZ=OFF "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() { (cd "$1" && ctest --output-on-failure -j "$jobs"); }

# Each fuzz target (the reader of saved texts; whole saves stores read into games) gets 45 seconds
# of arbitrary input; any crash, hang, leak or sanitizer report fails the run.
build_fuzz() {
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DQUENMOOR_FUZZ=ON -DQUENMOOR_SANITIZE=OFF -DQUENMOOR_WERROR=OFF >/dev/null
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

# Every source file compiled by itself, as a batch of one compiles it: a file that builds only
# because a file before it in its batch includes what it uses fails here, whatever the batch size.
compile_alone() {
  cmake -S . -B build-alone -DCMAKE_UNITY_BUILD=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON -DQUENMOOR_WERROR=ON -DQUENMOOR_FUZZ=OFF -DQUENMOOR_SANITIZE=OFF >/dev/null
  python3 scripts/compile_alone.py build-alone/compile_commands.json
}

timed "Setup" scripts/setup.sh test
timed "Release build" build build-release -DCMAKE_BUILD_TYPE=Release -DQUENMOOR_SANITIZE=OFF
timed "Release tests" run_tests build-release
timed "Files compiled alone" compile_alone
# The sanitizers' build keeps the line tables their reports need, at a lower optimisation.
timed "Sanitized build" build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENMOOR_SANITIZE=ON
timed "Sanitized tests" run_tests build-asan
timed "Fuzz build" build_fuzz
timed "Fuzz run of the saved-text reader" run_fuzz unserializer
timed "Fuzz run of the saves store" run_fuzz saves_store
