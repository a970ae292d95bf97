#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends with the command's status:
#   with_virtual_display.sh WIDTHxHEIGHT COMMAND [ARGUMENT...]
# The X server picks a free display number itself (-displayfd), so any number of runs can share
# a machine; only clients given its random cookie may connect. The server, and the command if
# this script is stopped first, end however this script ends.
set -euo pipefail
size=$1
shift

work=$(mktemp -d)
server=""
command=""
stop() {
  [ -z "$command" ] || kill -TERM "$command" 2>/dev/null || true
  if [ -n "$server" ]; then
    kill -TERM "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT # bash runs it also when a signal ends the script

export XAUTHORITY=$work/authority
: >"$XAUTHORITY"
cookie=$(mcookie)
# The server accepts every cookie of its file, whatever display the entry names.
xauth -q add :0 . "$cookie"
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -auth "$XAUTHORITY" \
  3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# The server writes its number once it accepts clients; it ends without one when it fails.
number=""
read -r -t 30 number <"$work/display" || true
if ! [[ $number =~ ^[0-9]+$ ]]; then
  echo "The virtual X display (Xvfb) did not start (or not within 30 seconds); the end of its log:" >&2
  tail -n 15 "$work/server.log" >&2
  exit 1
fi
xauth -q add ":$number" . "$cookie"
export DISPLAY=:$number

# Waited for in the background, so that a signal to this script stops it at once.
"$@" &
command=$!
status=0
wait "$command" || status=$?
command=""
exit "$status"
