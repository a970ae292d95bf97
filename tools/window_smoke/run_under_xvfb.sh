#!/usr/bin/env bash
# Runs the window smoke program on a virtual X display and takes screenshots while it shows its
# scene; fails when the program fails or no screenshot shows more than a blank screen.
set -euo pipefail
program=$1
shot=$2
virtual_display=$(dirname "$0")/../with_virtual_display.sh
rm -f "$shot"
"$virtual_display" 1280x720 bash -c '
  "$1" 6 &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 0.5
    import -window root "$2.tmp.png" 2>/dev/null || continue
    if [ "$(convert "$2.tmp.png" -format "%k" info:)" -gt 16 ]; then
      mv "$2.tmp.png" "$2"
      break
    fi
  done
  wait "$pid"
' _ "$program" "$shot"
rm -f "$shot.tmp.png"
[ -f "$shot" ] || { echo "every screenshot was blank"; exit 1; }
echo "screenshot $shot: $(convert "$shot" -format "%k" info:) colours"
