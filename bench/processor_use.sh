#!/usr/bin/env bash
# The real program's processor use in its window on a virtual X display, a minute on the title
# and a minute on an estate with its rooms filled and time running.
# Usage: bench/processor_use.sh [build folder]
set -euo pipefail
build=${1:-build}
here=$(dirname "$0")
cmake --build "$build" --target quenmoor play_through_planner >/dev/null
"$here/../tools/play_through/play_through.sh" "$build/src/app/quenmoor" \
  "$build/tools/play_through/play_through_planner" "$build/processor_use" cpu
