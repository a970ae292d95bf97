#!/usr/bin/env bash
# Runs started at the same moment each get a display of their own; the run ends with its
# command's status, and its X server ends with it, also when the run is stopped; a server that
# cannot start fails the run and says so.
set -uo pipefail
helper=$(dirname "$0")/with_virtual_display.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}
# Writes the display, the process id of its server (the one given this run's cookie file) and
# the command's own to a file.
note_display='echo "$DISPLAY $(pgrep -f "^Xvfb .*-auth $XAUTHORITY\$") $$" > "$1"'
gone() { [ -n "$1" ] && ! kill -0 "$1" 2>/dev/null; }

pids=()
for run in 1 2 3 4; do
  "$helper" 320x240 bash -c "$note_display; xdpyinfo > /dev/null" _ "$work/run-$run" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || fail "a run beside others failed"; done
[ "$(cut -d' ' -f1 "$work"/run-* | sort -u | wc -l)" -eq 4 ] || fail "two runs shared a display: $(cat "$work"/run-*)"
for run in "$work"/run-*; do
  read -r display server _ < "$run"
  gone "$server" || fail "the server of $display outlived its run"
done

status=0
"$helper" 320x240 bash -c 'exit 3' || status=$?
[ "$status" -eq 3 ] || fail "the run ended with status $status, not its command's 3"

"$helper" 320x240 bash -c "$note_display; exec sleep 60" _ "$work/stopped" &
run=$!
for _ in $(seq 100); do
  [ -s "$work/stopped" ] && break
  sleep 0.1
done
read -r display server command < "$work/stopped" || fail "the run to be stopped never had a display"
kill -TERM "$run"
wait "$run"
gone "$server" || fail "the server of $display outlived its stopped run"
sleep 0.5
gone "$command" || fail "the command outlived its stopped run"

status=0
"$helper" not-a-size true 2> "$work/errors" || status=$?
[ "$status" -ne 0 ] || fail "a server that could not start did not fail the run"
grep -q "The virtual X display (Xvfb) did not start" "$work/errors" || fail "the failed start was not reported"
echo "four runs at once on four displays; servers ended with their runs; a failed start reported"
