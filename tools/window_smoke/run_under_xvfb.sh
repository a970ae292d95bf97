#!/usr/bin/env bash
# Runs the window smoke program on a virtual X display, takes a screenshot while it shows its
# scene, and fails when the program fails or the screenshot is blank (one colour).
set -euo pipefail
program=$1
shot=$2
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  "$1" 4 &
  pid=$!
  sleep 2.5
  import -window root "$2"
  wait "$pid"
' _ "$program" "$shot"
colours=$(convert "$shot" -format "%k" info:)
echo "screenshot $shot: $colours colours"
[ "$colours" -gt 16 ]
