#!/usr/bin/env bash
# The window program's start, speed and footprint, measured under Xvfb:
#
#   bash bench/window_perf.sh [--rounds N] [--seconds S] [--step STEP] [--breakdown] [PROGRAM...]
#
# Each PROGRAM is the window program built with its measurement log
# (galilean-window-log, configured with -DGALILEAN_WINDOW_LOG=ON: the shipped
# galilean keeps no log), optionally followed, in the same argument, by the
# options to start it with ('build/galilean-window-log --live --theory
# modern'); without one, build/galilean-window-log, which is built first if it
# is missing. Several programs (two builds, or one build with different
# options, side by side) are run in turn, round after round (N rounds, default
# 1), and the medians of each are reported. Each run starts a fresh virtual
# 1280x1024 display and the program in a copy of sample/; unless its options
# start the animation themselves (--live, --at, --step or --south), it enters
# 1992 December 16, 0 h UT, STEP seconds a frame (default 60), north up; then
# it lets it animate for S seconds (default 10), and measures
#   - the time from starting the program to its window's map, as another X
#     client sees it (xev on the root window), and to the first picture with
#     the dialogue's first row on the screen (from the window's log);
#   - the frames shown per second while animating (counted by the window);
#   - the processor time the program used while animating, from the
#     scheduler's count of each of its threads, /proc/PID/task/*/schedstat
#     (and the X server's, for comparison);
#   - the peak resident memory (VmHWM), in MiB;
#   - the presenter the window chose (x11, surface, or the renderer's name).
# --breakdown also lists, for the last run of each program, where its
# resident memory is, by mapping (/proc/PID/smaps).
# Set SDL_RENDER_DRIVER=opengl to measure SDL's renderer, or
# GALILEAN_WINDOW_PRESENTER=surface the window surface presenter.
set -uo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
rounds=1 seconds=10 step=60 breakdown=0 programs=()
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=${2:?}; shift 2 ;;
    --seconds) seconds=${2:?}; shift 2 ;;
    --step) step=${2:?}; shift 2 ;;
    --breakdown) breakdown=1; shift ;;
    -h | --help) sed -n '2,/^set -uo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    -*) echo "window_perf: unknown option $1" >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
# A program's path, and the options given with it.
program_path() { local words; read -ra words <<<"$1"; realpath -m "${words[0]}"; }
program_options() { local words; read -ra words <<<"$1"; echo "${words[@]:1}"; }
if [ ${#programs[@]} -eq 0 ]; then
  programs=("$here/build/galilean-window-log")
  if [ ! -x "${programs[0]}" ]; then
    echo "window_perf: building ${programs[0]}" >&2
    cmake -S "$here" -B "$here/build" -DGALILEAN_WINDOW_LOG=ON >/dev/null &&
      cmake --build "$here/build" -j4 --target galilean-window-log >/dev/null || exit 2
  fi
fi
for command in "${programs[@]}"; do
  program=$(program_path "$command")
  [ -x "$program" ] || { echo "window_perf: no program at $program (configure with -DGALILEAN_WINDOW_LOG=ON and build galilean-window-log)" >&2; exit 2; }
done
for tool in Xvfb xdotool xev; do
  command -v "$tool" >/dev/null || { echo "window_perf: $tool is not installed (scripts/install-deps.sh)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/galilean-perf.XXXXXX")
xvfb_pid="" xev_pid="" pid=""
stop() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  [ -n "$xev_pid" ] && kill -TERM "$xev_pid" 2>/dev/null && wait "$xev_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  pid="" xev_pid="" xvfb_pid=""
}
trap 'stop; rm -rf "$work"' EXIT
die() { echo "window_perf: $*" >&2; exit 1; }
# Processor time of a process in nanoseconds: the scheduler's own count for
# each of its threads (/proc/PID/task/*/schedstat), which resolves the
# hundredths of a percent that the clock ticks of /proc/PID/stat (10 ms each)
# cannot.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ns += $1} END {printf "%.0f\n", ns}'; }

# Resident memory by mapping, in groups, from a copy of /proc/PID/smaps.
memory_breakdown() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anon]"; next }
    /^Rss:/ {
      n = name; sub(/.*\//, "", n)
      if (name ~ /SYSV/) g = "X shared memory (the window surface)"
      else if (name == "[heap]" || name == "[anon]") g = "heap and other private memory"
      else if (name == "[stack]" || name ~ /^\[v/) g = "stack, vdso"
      else if (n ~ /^galilean/) g = "the program"
      else if (n ~ /^libSDL2/) g = "libSDL2"
      else if (n ~ /^(libc|libm|libstdc\+\+|libgcc_s|ld-linux|libpthread)[.-]/) g = "C and C++ runtime"
      else if (n ~ /^lib(X|xcb|xkb)/) g = "X11 client libraries (Xlib, xcb, extensions, xkbcommon)"
      else if (n ~ /^lib(asound|pulse|sndfile|FLAC|vorbis|opus|ogg|mpg123|mp3lame|samplerate|asyncns)/) g = "sound libraries SDL links (never started)"
      else if (n ~ /^lib(wayland|decor|drm|gbm|ffi|expat)/) g = "Wayland and DRM libraries SDL links"
      else if (n ~ /^lib(GL|EGL|GLX|gallium|LLVM)/ || n ~ /_dri\.so/) g = "OpenGL driver"
      else if (n ~ /^lib(dbus|systemd|gcrypt|gpg-error|lzma|zstd|lz4|cap|bsd|md)[.-]/) g = "D-Bus and its libraries"
      else if (name ~ /locale|gconv/) g = "locale data"
      else g = "other libraries and files"
      kib[g] += $2; total += $2
    }
    END {
      for (g in kib) printf "  %7.2f MiB  %s\n", kib[g] / 1024, g | "sort -rn"
      close("sort -rn")
      printf "  %7.2f MiB  in all\n", total / 1024
    }' "$1"
}

# run COMMAND INDEX: one measured run; appends a line of figures to $work/figures.INDEX.
run() {
  local program index=$2 options display window cpu0 cpu1 xcpu0 xcpu1 t0 t1 hwm mapped started
  program=$(program_path "$1")
  read -ra options <<<"$(program_options "$1")"
  rm -f "$work/display" "$work/window.log" "$work/xev"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null </dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || die "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$work/display")"
  # Another client watching the root window: it stamps the window's map.
  (xev -root -event substructure 2>/dev/null | while IFS= read -r line; do echo "$EPOCHREALTIME $line"; done >"$work/xev") &
  xev_pid=$!
  sleep 0.5

  rm -rf "$work/run" && mkdir "$work/run" && cp "$here"/sample/*.TXT "$work/run/"
  (cd "$work/run" && export GALILEAN_WINDOW_LOG="$work/window.log" && echo "$EPOCHREALTIME" >"$work/started" &&
    exec "$program" "${options[@]}" >/dev/null 2>"$work/stderr" </dev/null) &
  pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Galilean$' | head -n1)
  [ -n "$window" ] || die "no window appeared: $(cat "$work/stderr")"
  timeout 10 xdotool windowfocus --sync "$window"
  sleep 0.3
  case " ${options[*]} " in
    *" --live "* | *" --at"[\ =]* | *" --step"[\ =]* | *" --south "*) ;;  # the animation starts at once
    *)
      xdotool key d; sleep 0.2
      xdotool type --delay 40 "12,16,1992"; xdotool key Return; sleep 0.2
      xdotool type --delay 40 "0"; xdotool key Return; sleep 0.2
      xdotool type --delay 40 "$step"; xdotool key Return; sleep 0.2
      xdotool key n
      ;;
  esac
  sleep 1  # past the first full redraw

  cpu0=$(cpu_ns "$pid") xcpu0=$(cpu_ns "$xvfb_pid") t0=$EPOCHREALTIME
  sleep "$seconds"
  cpu1=$(cpu_ns "$pid") xcpu1=$(cpu_ns "$xvfb_pid") t1=$EPOCHREALTIME
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  cp "/proc/$pid/smaps" "$work/smaps.$index"

  xdotool key ctrl+c
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  wait "$pid" 2>/dev/null
  pid=""
  [ -s "$work/window.log" ] || die "the window wrote no log: $(cat "$work/stderr")"
  mapped=$(awk '/MapNotify/ {print $1; exit}' "$work/xev")
  started=$(cat "$work/started")
  stop
  field() { sed -n "s/^$1 //p" "$work/window.log"; }
  awk -v f="$(field paced_frames)" -v fs="$(field paced_seconds)" -v c0="$cpu0" -v c1="$cpu1" \
    -v x0="$xcpu0" -v x1="$xcpu1" -v t0="$t0" -v t1="$t1" -v hwm="$hwm" \
    -v first="$(field first_drawing_unix)" -v start="$started" -v mapped="${mapped:-0}" \
    -v presenter="$(field presenter)" 'BEGIN {
    wall = t1 - t0
    printf "%s %.1f %.1f %.2f %.4f %.4f %.2f\n", (presenter == "" ? "unknown" : presenter),
      (mapped > 0 ? 1000 * (mapped - start) : -1), 1000 * (first - start), (f - 1) / fs,
      100 * (c1 - c0) / 1e9 / wall, 100 * (x1 - x0) / 1e9 / wall, hwm / 1024
  }' >>"$work/figures.$index"
}

for round in $(seq "$rounds"); do
  for index in "${!programs[@]}"; do run "${programs[$index]}" "$index"; done
done

echo "window under Xvfb 1280x1024, render driver: ${SDL_RENDER_DRIVER:-default}, step $step s a frame" \
  "(unless the options start the animation), $seconds s of animation, medians of $rounds round(s)"
for index in "${!programs[@]}"; do
  echo "$(program_path "${programs[$index]}") $(program_options "${programs[$index]}"):"
  awk 'function median(column,   n, i, j, v, t) {
         n = 0
         for (i = 1; i <= NR; ++i) v[++n] = value[i, column]
         for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
         return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
       }
       { for (c = 2; c <= NF; ++c) value[NR, c] = $c; presenter = $1 }
       END {
         printf "  presenter: %s\n", presenter
         printf "  start to the window mapped: %.0f ms\n", median(2)
         printf "  start to the first dialogue row on screen: %.0f ms (%.2f times the time to the map)\n", median(3), median(3) / median(2)
         printf "  frames shown per second: %.2f\n", median(4)
         printf "  CPU while animating: %.3f%% of one core (Xvfb: %.3f%%)\n", median(5), median(6)
         printf "  peak resident memory (VmHWM): %.2f MiB\n", median(7)
       }' "$work/figures.$index"
  if [ "$breakdown" = 1 ]; then
    echo "  resident memory by mapping, at the end of the last run:"
    memory_breakdown "$work/smaps.$index"
  fi
done
