#!/usr/bin/env bash
# Plans the play-through headless, then plays it in the real program's window on a virtual
# X display (1280x720 unless a size is given) with an empty data folder. Screenshots of every
# step are left in the work folder. The optional flow "cpu" measures the program's processor
# use instead, "wide" plays scale to fit on a window wider than the game's proportion,
# "double" double-clicks where a click brings a new screen or changes the page.
#   play_through.sh GAME PLANNER WORK [play|cpu|wide|double] [WIDTHxHEIGHT]
set -euo pipefail
game=$1
planner=$2
work=$3
flow=${4:-play}
size=${5:-1280x720}
here=$(dirname "$0")
rm -rf "$work"
mkdir -p "$work"
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} "$planner" "${size%x*}" "${size#*x}" "$work/plan" "$flow"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# Input sent to a virtual display can still be lost now and then: a failed attempt is reported
# with its step and screenshot, and the play-through is played once more.
for attempt in 1 2; do
  if "$here/../with_virtual_display.sh" "$size" bash "$here/drive.sh" "$game" "$work"; then
    exit 0
  fi
  echo "play-through attempt $attempt failed" >&2
  rm -rf "$data" && mkdir -p "$data"
done
exit 1
