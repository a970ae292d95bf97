#!/usr/bin/env bash
# Replays the planner's script against the real program on the current X display.
#   start                        start the program
#   wait REF X Y W H WHAT        until the region looks as in the reference picture
#   click X Y WHAT               click there
#   doubleclick X Y MS WHAT      click there twice, MS milliseconds apart
#   key NAME                     press and release the key
#   changing X Y W H WHAT        until the region changes
#   remember NAME X Y W H        keep the region as it is now
#   same NAME X Y W H            until the region looks as it was remembered
#   pause SECONDS, shot NAME     wait; keep a screenshot
#   cpu SECONDS LIMIT WHAT       the program's processor use over the time, under LIMIT %
#   exit STATUS                  the program ends with the status
set -uo pipefail
game=$1
work=$2
plan=$work/plan
scratch=$work/scratch
mkdir -p "$scratch"
live=$scratch/live.png
pid=
runs=0
step=0
# Sanitized builds on a busy machine are slow to show a screen.
patience=90

fail() {
  echo "play-through step $step failed: $*" >&2
  [ -f "$live" ] && cp "$live" "$work/failed-step-$step.png"
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  for out in "$work"/game-*.out; do echo "--- $out"; tail -n 30 "$out"; done
  exit 1
}

grab() { import -silent -window root "$1" || fail "no screenshot"; }
crop() { convert "$1" -crop "$4x$5+$2+$3" +repage "$6"; }
# Whether two pictures of W by H pixels differ in at most one pixel in two hundred (beyond a trace).
alike() { # picture picture w h
  (($(compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | awk '{ printf "%d", $1 }') <= $3 * $4 / 200))
}

alive() { [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || fail "the game is not running"; }

# Takes screenshots until the command succeeds on them, for `patience` seconds.
until_true() {
  local what=$1; shift
  local deadline=$((SECONDS + patience))
  while ((SECONDS < deadline)); do
    alive
    grab "$live"
    "$@" && return 0
    sleep 0.3
  done
  fail "$what"
}

region_matches() { # picture x y w h
  crop "$live" "$2" "$3" "$4" "$5" "$scratch/a.png"
  crop "$1" "$2" "$3" "$4" "$5" "$scratch/b.png"
  alike "$scratch/a.png" "$scratch/b.png" "$4" "$5"
}

region_matches_remembered() { # name x y w h
  crop "$live" "$2" "$3" "$4" "$5" "$scratch/a.png"
  alike "$scratch/a.png" "$scratch/remembered-$1.png" "$4" "$5"
}

region_differs() { # picture x y w h
  ! region_matches "$@"
}

while read -r command a b c d e f; do
  step=$((step + 1))
  case $command in
    start)
      runs=$((runs + 1))
      "$game" >"$work/game-$runs.out" 2>&1 &
      pid=$!
      ;;
    wait) until_true "the screen never showed $f" region_matches "$plan/$a" "$b" "$c" "$d" "$e" ;;
    click)
      alive
      xdotool mousemove "$a" "$b" && sleep 0.1 && xdotool click 1 || fail "cannot click $c"
      ;;
    doubleclick)
      alive
      xdotool mousemove "$a" "$b" && sleep 0.1 && xdotool click --repeat 2 --delay "$c" 1 || fail "cannot click $d"
      ;;
    key)
      alive
      # Without a window manager nothing gives the window the keyboard. The window takes stock
      # of the keys held down when it gets the keyboard: a key pressed meanwhile would be lost.
      xdotool search --name '^Quenmoor$' windowfocus --sync && sleep 0.5 && xdotool key "$a" \
        || fail "cannot press $a"
      ;;
    changing)
      alive
      grab "$scratch/before.png"
      until_true "$e never changed" region_differs "$scratch/before.png" "$a" "$b" "$c" "$d"
      ;;
    remember) alive; grab "$live"; crop "$live" "$b" "$c" "$d" "$e" "$scratch/remembered-$a.png" ;;
    same)
      until_true "$a is not as it was" region_matches_remembered "$a" "$b" "$c" "$d" "$e"
      ;;
    pause) sleep "$a" ;;
    shot) alive; grab "$work/$a.png" ;;
    cpu)
      alive
      ticks_before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
      started=$(date +%s.%N)
      sleep "$a"
      ticks_after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
      percent=$(awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v from="$started" \
        -v to="$(date +%s.%N)" 'BEGIN { printf "%.2f", ticks / hz / (to - from) * 100 }')
      echo "processor use on the $c: $percent % of one core over $a s (target: under $b %)"
      awk -v used="$percent" -v limit="$b" 'BEGIN { exit !(used < limit) }' || fail "too much processor use on the $c"
      ;;
    exit)
      deadline=$((SECONDS + patience))
      while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
      kill -0 "$pid" 2>/dev/null && fail "the game did not end"
      wait "$pid"
      status=$?
      pid=
      ((status == a)) || fail "the game ended with status $status, not $a"
      echo "run $runs ended with status $status"
      ;;
    *) fail "unknown step: $command" ;;
  esac
done <"$plan/plan.txt"
echo "the play-through passed in $runs runs; screenshots are in $work"
