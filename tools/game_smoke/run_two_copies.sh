#!/usr/bin/env bash
# Two copies of the game on one saves folder: while the first runs (under a virtual X display),
# a second copy, with or without a display, must say on standard error that the game is already
# running with these saves and fail, leaving the first copy's files alone; with a display it says
# so in a message box too (its picture is kept as two_copies_box.png in the given folder), and
# ends once the box is closed. Once the first has ended, the next start clears the temporary
# files that a write cut short left behind.
set -euo pipefail
game=$1
work=$2
virtual_display=$(dirname "$0")/../with_virtual_display.sh
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
folder="$data/vorrelt games/Quenmoor"
stale="$folder/net.vorrelt.games.maid.saves.sol.tmp-Ab12Cd"

"$virtual_display" 1280x720 bash -c '
  set -uo pipefail
  game=$1 folder=$2 stale=$3 work=$4
  "$game" > /dev/null 2>&1 &
  first=$!
  trap "kill -TERM $first 2>/dev/null; wait $first" EXIT
  # Sanitized builds on a busy machine start slowly: wait for the window, up to 60 seconds.
  for attempt in $(seq 120); do
    kill -0 "$first" || { echo "the first copy ended early"; exit 1; }
    xwininfo -root -tree | grep -q "\"Quenmoor\"" && break
    sleep 0.5
  done
  echo "a write of the first copy, under way" > "$stale"
  out=$(mktemp) err=$(mktemp)
  for with in "display" "no display"; do
    if [ "$with" = display ]; then second=(env "$game"); else second=(env -u DISPLAY "$game"); fi
    timeout 30 "${second[@]}" > "$out" 2> "$err" &
    second_pid=$!
    if [ "$with" = display ]; then
      # The box has the game'"'"'s title but, unlike the game'"'"'s window, no class.
      box=""
      for attempt in $(seq 40); do
        box=$(xwininfo -root -tree | awk "/\"Quenmoor\": \\(\\)/ {print \$1}")
        [ -n "$box" ] && break
        sleep 0.5
      done
      [ -n "$box" ] || { echo "the second copy showed no message box"; exit 1; }
      import -window root "$work/two_copies_box.png"
      xdotool key --window "$box" Return
    fi
    status=0
    wait "$second_pid" || status=$?
    echo "second copy with $with: status $status"
    cat "$out" "$err"
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || { echo "the second copy did not fail"; exit 1; }
    [ ! -s "$out" ] || { echo "the second copy printed on standard output"; exit 1; }
    grep -qxF "Error : Quenmoor is already running with the saved games in $folder. Only one copy can use them at a time." \
      "$err" || { echo "the second copy did not say why it ended"; exit 1; }
    [ -f "$stale" ] || { echo "the second copy removed the first copy'"'"'s temporary file"; exit 1; }
    kill -0 "$first" || { echo "the first copy ended"; exit 1; }
  done
  rm -f "$out" "$err"
' _ "$game" "$folder" "$stale" "$work"

# The first copy has ended: a new start takes the saves (and, without a display, then fails).
env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$game" > /dev/null 2>&1 || true
[ ! -e "$stale" ] || { echo "the stale temporary file was not cleared at start-up"; exit 1; }
echo "one copy at a time: the second said so and failed; the stale temporary file was cleared later"
