#!/usr/bin/env bash
# The window program's speed and footprint, measured under Xvfb:
#
#   bash bench/window_perf.sh [GALILEAN_WINDOW_LOG] [SECONDS] [STEP]
#
# GALILEAN_WINDOW_LOG is the window program built with its measurement log
# (the target galilean-window-log: the shipped galilean keeps no log and reads
# no environment variable); it defaults to build/galilean-window-log. SECONDS (of animation) to 10, STEP
# (the time increment typed, in seconds a frame) to 60. It starts the program
# in a copy of sample/ on a virtual 1280x1024 display, enters 1992 December 16,
# 0 h UT, north up, lets it animate, and reports
#   - frames shown per second while animating (counted by the window itself,
#     through GALILEAN_WINDOW_LOG),
#   - the CPU the program used while animating, from /proc/<pid>/stat (and the
#     X server's, for comparison),
#   - the peak resident memory (VmHWM),
#   - the time from starting the program to the first picture with the
#     dialogue's first row on the screen.
# Set SDL_RENDER_DRIVER=opengl to measure SDL's renderer instead of the
# window surface that a machine without a graphics processor gets.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
galilean=$(realpath -m "${1:-$here/build/galilean-window-log}")
seconds=${2:-10}
step=${3:-60}
[ -x "$galilean" ] || { echo "no program at $galilean (build it: cmake --build build --target galilean-window-log)" >&2; exit 2; }
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/galilean-perf.XXXXXX")
xvfb_pid="" pid=""
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "window_perf: $*" >&2; exit 1; }

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null </dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || die "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

mkdir "$work/run"
cp "$here"/sample/*.TXT "$work/run/"
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # user + system time, after the name field

started=$(date +%s.%N)
(cd "$work/run" && exec env GALILEAN_WINDOW_LOG="$work/window.log" "$galilean" >/dev/null 2>"$work/stderr" </dev/null) &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Galilean$' | head -n1)
[ -n "$window" ] || die "no window appeared: $(cat "$work/stderr")"
timeout 10 xdotool windowfocus --sync "$window"
sleep 0.3
xdotool key d; sleep 0.2
xdotool type --delay 40 "12,16,1992"; xdotool key Return; sleep 0.2
xdotool type --delay 40 "0"; xdotool key Return; sleep 0.2
xdotool type --delay 40 "$step"; xdotool key Return; sleep 0.2
xdotool key n
sleep 1  # past the first full redraw

cpu0=$(cpu_ticks "$pid") xcpu0=$(cpu_ticks "$xvfb_pid") t0=$(date +%s.%N)
sleep "$seconds"
cpu1=$(cpu_ticks "$pid") xcpu1=$(cpu_ticks "$xvfb_pid") t1=$(date +%s.%N)
hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")

xdotool key ctrl+c
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
wait "$pid" 2>/dev/null
pid=""
[ -s "$work/window.log" ] || die "the window wrote no log: $(cat "$work/stderr")"
field() { sed -n "s/^$1 //p" "$work/window.log"; }

awk -v f="$(field paced_frames)" -v fs="$(field paced_seconds)" -v c0="$cpu0" -v c1="$cpu1" \
  -v x0="$xcpu0" -v x1="$xcpu1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" -v hwm="$hwm" \
  -v first="$(field first_drawing_unix)" -v start="$started" -v renderer="${SDL_RENDER_DRIVER:-default}" \
  -v step="$step" 'BEGIN {
  wall = t1 - t0
  printf "window under Xvfb 1280x1024, render driver: %s, step %s s a frame\n", renderer, step
  printf "frames shown per second: %.2f (%d frames in %.2f s of animation)\n", (f - 1) / fs, f, fs
  printf "CPU of galilean while animating: %.1f%% of one core (Xvfb: %.1f%%)\n", 100 * (c1 - c0) / hz / wall, 100 * (x1 - x0) / hz / wall
  printf "peak resident memory (VmHWM): %.1f MB\n", hwm / 1024
  printf "start to the first dialogue row on screen: %.0f ms\n", 1000 * (first - start)
}'
