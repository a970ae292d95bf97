#!/usr/bin/env bash
# Started where there is no desktop session (no X11 or Wayland display, or only the window
# system's drivers that show nothing), the game must say so and fail at once instead of
# running on for ever with a window nobody can see.
set -uo pipefail
game=$1
data=$(mktemp -d)
errors=$(mktemp)
trap 'rm -rf "$data" "$errors"' EXIT

for driver in "" dummy offscreen; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY ${driver:+SDL_VIDEODRIVER=$driver} XDG_DATA_HOME="$data" \
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0} timeout 30 "$game" 2>"$errors")
  status=$?
  echo "video driver '${driver:-any}': status $status"
  echo "$output"
  cat "$errors"
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
    echo "the game did not fail without a desktop session"
    exit 1
  fi
  grep -q "^Error : Cannot open the window without a desktop session" "$errors" \
    || { echo "the game did not say on standard error that it needs a desktop session"; exit 1; }
  [ -z "$output" ] || { echo "the game printed on standard output"; exit 1; }
done
echo "without a desktop session the game said so and failed"
