#!/usr/bin/env bash
# Starts the game on a virtual X display with an empty data folder: it must stay up with its
# window over the whole 1280x720 screen until the window is closed (here by the terminate
# signal, which the window turns into a close), and the exit request must end it with status 200.
set -euo pipefail
game=$1
exit_smoke=$2
work=$3
virtual_display=$(dirname "$0")/../with_virtual_display.sh
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export XDG_DATA_HOME=$data ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

"$virtual_display" 1280x720 bash -c '
  "$1" > "$2/game_smoke.out" 2>&1 &
  pid=$!
  # Sanitized builds on a busy machine start slowly: wait for the window, up to 60 seconds.
  for attempt in $(seq 120); do
    kill -0 "$pid" || { echo "the game ended early"; cat "$2/game_smoke.out"; exit 1; }
    xwininfo -root -tree | grep -q "\"Quenmoor\": .* 1280x720+0+0" && break
    sleep 0.5
  done
  xwininfo -root -tree | grep -q "\"Quenmoor\": .* 1280x720+0+0" \
    || { echo "no full-screen window named Quenmoor"; xwininfo -root -tree | grep Quenmoor; exit 1; }
  sleep 2
  kill -0 "$pid" || { echo "the game ended early"; cat "$2/game_smoke.out"; exit 1; }
  import -window root "$2/game_smoke.png"
  kill -TERM "$pid"
  wait "$pid" || { echo "the game failed on closing its window"; cat "$2/game_smoke.out"; exit 1; }
' _ "$game" "$work"
echo "the game ran, showed its window and ended when it was closed"

set +e
"$virtual_display" 1280x720 timeout 30 "$exit_smoke" > "$work/game_exit_smoke.out" 2>&1
status=$?
set -e
echo "exit request: status $status"
cat "$work/game_exit_smoke.out"
[ "$status" -eq 200 ]
