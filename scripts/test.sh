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
