#!/usr/bin/env bash
# Builds and runs every test: the normal build, then again with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short fuzz run of the saved-text reader.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DQUENMOOR_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build
run_suite build-asan -DQUENMOOR_SANITIZE=ON

# Each fuzz target (the reader of saved texts; whole saves stores read into games) gets 45 seconds
# of arbitrary input; any crash, hang, leak or sanitizer report fails the run.
run_fuzz() {
  local target=$1 dir=build-fuzz corpus status=0
  cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DQUENMOOR_FUZZ=ON >/dev/null
  cmake --build "$dir" -j "$jobs" --target "fuzz_$target"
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

run_fuzz unserializer
run_fuzz saves_store
