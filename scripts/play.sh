#!/usr/bin/env bash
# Builds the game alone, optimised, in a build folder of its own, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
# Every option is given each time, so that a folder configured otherwise by hand builds the same.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DQUENMOOR_WERROR=OFF -DQUENMOOR_SANITIZE=OFF -DQUENMOOR_FUZZ=OFF >/dev/null
cmake --build build -j "$(nproc)" --target quenmoor
exec build/src/app/quenmoor
