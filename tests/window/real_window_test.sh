#!/usr/bin/env bash
# The real window under test: `galilean` in a virtual X display (Xvfb), typed
# at with xdotool, as a user would.
#
#   real_window_test.sh MODE GALILEAN GALILEAN_WINDOW_LOG GALILEAN_HEADLESS SAMPLE_DIR [LABEL_LETTERS]
#
# GALILEAN is the shipped program; GALILEAN_WINDOW_LOG the same program with
# the measurement log (GALILEAN_WINDOW_LOG=path), which the modes that count
# presents or keystrokes use (missing-files, session, live and labels), or
# "none" where it was not built. LABEL_LETTERS (tests/window/label_letters.cpp)
# reads the labels off a screenshot, for the labels mode.
#
# MODE is one of
#   missing-files  in a folder without (or with short, or unreadable)
#                  configuration files the program prints the fatal message,
#                  ends with status 1 and never opens its window; a named pipe
#                  as a configuration file ends it at once;
#   session        a start date typed through the dialogue (with a Backspace
#                  correction and the keypad's Enter), a time increment of 0 so
#                  the picture holds still, then function, cursor, keypad and
#                  text keys in the animation; the window's screenshot, scaled
#                  back to 640x480, must equal galilean-headless's picture of the
#                  same keystrokes pixel for pixel, the scaling must be crisp
#                  (whole blocks of one colour) with black bars, also after
#                  another window covered part of it and went away and after a
#                  resize; the keystrokes the window took must be exactly the
#                  PC codes, the window must have presented the way asked for
#                  (SDL_RENDER_DRIVER's renderer, GALILEAN_WINDOW_PRESENTER's
#                  presenter, else x11), and Ctrl+C in the window must end the
#                  program with status 0;
#   live           in real time (--at an instant): the window's pictures a
#                  second and 4.5 s on equal galilean-headless's of those
#                  instants, row 2's change 2.5 s on is shown within a frame
#                  of its time, keys pressed while the picture holds still
#                  are answered within 50 ms, and the window draws a few
#                  frames a second instead of 60;
#   labels         with --labels, north or south up, mirrored or not: the
#                  screenshot is galilean-headless's picture of the same
#                  instant with letters over it, nothing else; N, S, E and W
#                  stand at the field frame's edges the way the picture is
#                  turned, and each shown moon's initial beside its dot, also
#                  zoomed in and in the eyepiece view;
#   no-display     without a display, and with DISPLAY naming one nobody
#                  serves, the program says it cannot open its window (naming
#                  the display and SDL's reason) and ends with status 1 at
#                  once, instead of waiting for keys that can never come;
#   interrupt      SIGINT (Ctrl+C in the terminal) and SIGTERM end a running
#                  program with status 130 and 143; while a library is
#                  blocked (an X server that does not answer), a second
#                  SIGINT or SIGTERM ends it at once with the second one's
#                  status;
#   compose-file   XCOMPOSEFILE naming a regular, readable compose file gives
#                  its sequences; a device without end (/dev/zero), a pipe, a
#                  folder, a missing or unreadable file give the empty table,
#                  and the window opens and takes keys as usual;
#   closed-stdout  with standard output closed, the Julian Day path shows its
#                  result and a key ends the program (the window's connection
#                  must not take descriptor 1).
#
# Every wait has a time limit. Xvfb and the program are stopped on any exit.
# Without Xvfb or xdotool the test is skipped (status 77), except in CI
# (CI=true), where a missing tool is a failure. On a failure the work folder
# is kept and named, with both pictures in it.
#
# Longer than most test scripts: the modes share the X display set-up,
# the key sending and the screenshot comparison kept here.
set -uo pipefail

mode=${1:?mode} shipped=${2:?galilean} logged=${3:?galilean-window-log} headless=${4:?galilean-headless}
sample=${5:?sample dir} letters=${6:-none}
galilean=$logged  # the program start_program runs; the modes that need no log run the shipped one

work=$(mktemp -d "${TMPDIR:-/tmp}/galilean-window.XXXXXX")
xvfb_pid="" program_pid="" failed=0 shot_geometry=""

cleanup() {
  [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill -CONT "$xvfb_pid" 2>/dev/null  # the interrupt mode stops it for a while
  [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  if [ "$failed" -eq 0 ]; then rm -rf "$work"; else echo "work folder kept: $work" >&2; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failed=1
  exit 1
}

for tool in Xvfb xdotool xwd xwininfo xlogo convert identify cmp timeout; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    if [ "${CI:-}" = "true" ]; then fail "$tool is not installed (scripts/install-deps.sh installs it)"; fi
    echo "SKIP: $tool is not installed" >&2
    exit 77
  fi
done

# Xvfb picks a free display itself and writes its number once it accepts clients.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" </dev/null &
  xvfb_pid=$!
  local i
  for i in $(seq 100); do
    if [ -s "$work/display" ]; then
      export DISPLAY=":$(head -n1 "$work/display")"
      return 0
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb did not start within 10 s: $(cat "$work/xvfb.log")"
}

# wait_exit SECONDS: waits for the program to end, sets `status`.
wait_exit() {
  local i
  for i in $(seq $(($1 * 20))); do
    if ! kill -0 "$program_pid" 2>/dev/null; then
      wait "$program_pid"
      status=$?
      program_pid=""
      return 0
    fi
    sleep 0.05
  done
  fail "galilean did not end within $1 s"
}

# Starts galilean in folder $1 with the window log and the options that
# follow, SIGINT at its default (a shell leaves background jobs ignoring it),
# standard input closed.
# In a sanitizer build, leak reports are off for this program only: the
# libraries behind SDL (D-Bus, X11, Mesa) keep memory they never free. Memory
# errors and undefined behaviour still end it; the program's own code is
# leak-checked through galilean-headless.
start_program() {
  local folder=$1
  shift
  (cd "$folder" && exec env --default-signal=INT GALILEAN_WINDOW_LOG="$work/window.log" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$galilean" "$@" \
    >"$work/stdout" 2>"$work/stderr" </dev/null) &
  program_pid=$!
}

wait_window() {
  window_id=$(timeout 20 xdotool search --sync --onlyvisible --name '^Galilean$' 2>/dev/null | head -n1)
  [ -n "$window_id" ] || fail "no window titled Galilean appeared within 20 s; stderr: $(cat "$work/stderr")"
  timeout 10 xdotool windowfocus --sync "$window_id" || fail "could not focus the window"
}

log_field() { sed -n "s/^$1 //p" "$work/window.log"; }

# The window's size and place on the screen, as WIDTHxHEIGHT+X+Y.
window_place() {
  xwininfo -id "$window_id" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {printf "%sx%s+%s+%s", w, h, x, y}'
}

# ---------------------------------------------------------------------------
missing_files() {
  start_xvfb  # a display is there, so a window would open if the program tried
  # folder contents | expected standard error
  local cases=(
    "|File not found: EYEPIECE.TXT"
    "EYEPIECE.TXT|File not found: OBJFL.TXT"
    "EYEPIECE.TXT OBJFL.TXT|File not found: GRS.TXT"
    "short-EYEPIECE.TXT OBJFL.TXT GRS.TXT|Input past end of file: EYEPIECE.TXT"
    "pipe-EYEPIECE.TXT OBJFL.TXT GRS.TXT|Cannot read EYEPIECE.TXT: Is a named pipe"
    "EYEPIECE.TXT folder-OBJFL.TXT GRS.TXT|Cannot read OBJFL.TXT: Is a directory"
  )
  local entry files want folder f n=0
  for entry in "${cases[@]}"; do
    files=${entry%%|*} want=${entry#*|}
    folder="$work/case$((n += 1))"
    mkdir -p "$folder"
    for f in $files; do
      case "$f" in
        short-*) printf '3\n"Plossl 32mm",52,32\n' >"$folder/${f#short-}" ;;
        pipe-*) mkfifo "$folder/${f#pipe-}" ;;
        folder-*) mkdir "$folder/${f#folder-}" ;;
        *) cp "$sample/$f" "$folder/" ;;
      esac
    done
    rm -f "$work/window.log"
    start_program "$folder"
    wait_exit 20
    [ "$status" -eq 1 ] || fail "[$files] status $status, want 1"
    [ "$(cat "$work/stderr")" = "$want" ] || fail "[$files] stderr '$(cat "$work/stderr")', want '$want'"
    [ ! -s "$work/stdout" ] || fail "[$files] unexpected standard output: $(cat "$work/stdout")"
    [ ! -e "$work/window.log" ] || fail "[$files] the window was opened before the fatal error"
  done
  echo "missing-files: ${#cases[@]} cases passed"
}

# ---------------------------------------------------------------------------
# The session: xdotool arguments and the keystrokes (decimal bytes) the
# window must take for them; "-" where a key must give no keystroke.
session_steps=(
  "key Escape|27"                          # not a menu key: "REENTER", the menu again
  "key d|100"
  "type 12,17|49 50 44 49 55"
  "key BackSpace|8"
  "type 6,1992|54 44 49 57 57 50"
  "key Return|13"
  "type 21.3|50 49 46 51"
  "key KP_Enter|13"
  "type 0|48"
  "key Return|13"
  "key n|110"                             # north up; the animation starts
  "key F1|0 59" "key F10|0 68" "key F11|0 133" "key F12|0 134"
  "key Home|0 71" "key Up|0 72" "key Prior|0 73" "key Left|0 75" "key Right|0 77"
  "key End|0 79" "key Down|0 80" "key Next|0 81" "key Insert|0 82" "key Delete|0 83"
  "key KP_Home|0 71" "key KP_Up|0 72" "key KP_Prior|0 73" "key KP_Left|0 75" "key KP_Right|0 77"
  "key KP_End|0 79" "key KP_Down|0 80" "key KP_Next|0 81" "key KP_Insert|0 82" "key KP_Delete|0 83"
  "key Shift_L|-" "key Control_R|-" "key Alt_L|-"   # modifiers alone
  "type é|-"                                          # no PC key for it
  "key Tab|9" "key shift+x|88" "key shift+1|33" "key space|32"
)

# The headless runner's name for a keystroke given as decimal bytes.
headless_token() {
  case "$1" in
    "0 59") echo "<F1>" ;; "0 68") echo "<F10>" ;; "0 133") echo "<F11>" ;; "0 134") echo "<F12>" ;;
    "0 71") echo "<HOME>" ;; "0 72") echo "<UP>" ;; "0 73") echo "<PGUP>" ;; "0 75") echo "<LEFT>" ;;
    "0 77") echo "<RIGHT>" ;; "0 79") echo "<END>" ;; "0 80") echo "<DOWN>" ;; "0 81") echo "<PGDN>" ;;
    "0 82") echo "<INS>" ;; "0 83") echo "<DEL>" ;;
    27) echo "<ESC>" ;; 13) echo "<ENTER>" ;; 8) echo "<BACKSPACE>" ;; 9) echo "<TAB>" ;; 32) echo "<SPACE>" ;;
    *) printf "\\$(printf '%03o' "$1")" ;;
  esac
}

# Splits a step's codes into keystrokes: "0 N" pairs, single bytes otherwise.
keystrokes_of() {
  local codes=($1) i=0
  while [ $i -lt ${#codes[@]} ]; do
    if [ "${codes[$i]}" = 0 ]; then
      echo "0 ${codes[$((i + 1))]}"
      i=$((i + 2))
    else
      echo "${codes[$i]}"
      i=$((i + 1))
    fi
  done
}

# Screenshot of the window, cropped to the picture (window-picture.png) and
# scaled back to 640x480 (OUT). Checks that the bars around the picture are
# black and, unless LABELLED is given (labels are drawn finer than the
# picture's pixels), that the scaling is crisp.
screenshot() {
  local out=$1 labelled=${2:-} raw="$work/window-full.png" size width height scale pw ph ox oy
  timeout 20 xwd -silent -id "$window_id" >"$work/window.xwd" || fail "xwd failed"
  timeout 20 convert "$work/window.xwd" "$raw" || fail "could not convert the screenshot"
  size=$(identify -format '%w %h' "$raw") || fail "identify failed"
  read -r width height <<<"$size"
  scale=$((width / 640 < height / 480 ? width / 640 : height / 480))
  [ "$scale" -ge 1 ] || fail "window is ${width}x${height}, smaller than 640x480"
  pw=$((640 * scale)) ph=$((480 * scale)) ox=$(((width - pw) / 2)) oy=$(((height - ph) / 2))
  convert "$raw" -crop "${pw}x${ph}+${ox}+${oy}" +repage "$work/window-picture.png"
  convert "$work/window-picture.png" -sample 640x480 "$out"
  convert "$out" -sample "${pw}x${ph}" "$work/window-resampled.png"
  if [ -z "$labelled" ] && ! cmp -s <(convert "$work/window-picture.png" rgb:-) <(convert "$work/window-resampled.png" rgb:-); then
    fail "the ${scale}x picture is not made of whole ${scale}x${scale} blocks (not crisp)"
  fi
  local lit
  lit=$(convert "$raw" -fill black -draw "rectangle $ox,$oy $((ox + pw - 1)),$((oy + ph - 1))" -format '%[max]' info:)
  [ "$lit" = 0 ] || fail "the bars around the picture are not black"
  shot_geometry="${width}x${height} ${scale}x +${ox}+${oy}"
}

# A screenshot once the window holds still: two taken half a second apart agree.
settled_screenshot() {
  local out=$1 i
  for i in $(seq 20); do
    sleep 0.5
    screenshot "$work/settle.png"
    sleep 0.5
    screenshot "$out"
    cmp -s <(convert "$work/settle.png" rgb:-) <(convert "$out" rgb:-) && return 0
  done
  fail "the window's picture did not settle within 20 s"
}

# Compares two 640x480 pictures by their RGB bytes; names the first difference.
compare_pictures() {
  local window=$1 reference=$2
  convert "$window" -depth 8 rgb:"$work/window.rgb"
  convert "$reference" -depth 8 rgb:"$work/reference.rgb"
  [ "$(stat -c %s "$work/reference.rgb")" -eq $((640 * 480 * 3)) ] || fail "headless picture is not 640x480"
  if ! cmp -s "$work/window.rgb" "$work/reference.rgb"; then
    local first count byte pixel
    first=$(cmp "$work/window.rgb" "$work/reference.rgb" | sed -n 's/.*byte \([0-9]*\).*/\1/p')
    count=$(cmp -l "$work/window.rgb" "$work/reference.rgb" | awk '{print int(($1 - 1) / 3)}' | uniq | wc -l)
    pixel=$(((first - 1) / 3))
    byte=$((pixel * 3))
    fail "window and headless pictures differ in $count pixels; first at x=$((pixel % 640)) y=$((pixel / 640)):" \
      "window $(od -An -tu1 -j$byte -N3 "$work/window.rgb"), headless $(od -An -tu1 -j$byte -N3 "$work/reference.rgb")"
  fi
}

session() {
  start_xvfb
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/" || fail "sample files missing"
  mkdir -p "$work/run"
  cp "$work"/*.TXT "$work/run/"
  start_program "$work/run"
  wait_window

  local step args codes want=() script="$work/session.script" k
  : >"$script"
  for step in "${session_steps[@]}"; do
    args=${step%%|*} codes=${step#*|}
    # shellcheck disable=SC2086
    timeout 10 xdotool $args || fail "xdotool $args failed"
    sleep 0.12
    kill -0 "$program_pid" 2>/dev/null || fail "galilean ended during '$args'; stderr: $(cat "$work/stderr")"
    [ "$codes" = "-" ] && continue
    while read -r k; do
      want+=("$k")
      echo "key $(headless_token "$k")" >>"$script"
    done < <(keystrokes_of "$codes")
  done
  printf 'frames 30\npng %s\n' "$work/headless.png" >>"$script"

  settled_screenshot "$work/window.png"
  [ "$shot_geometry" = "1280x960 2x +0+0" ] || fail "window geometry $shot_geometry, want 1280x960 at 2x"
  timeout 60 "$headless" --dir "$work" "$script" >"$work/headless.out" 2>&1 ||
    fail "galilean-headless failed: $(cat "$work/headless.out")"
  compare_pictures "$work/window.png" "$work/headless.png"

  # Another window over part of ours, then gone: the uncovered part is drawn
  # again (the X server leaves it black).
  xlogo -geometry 500x400+300+200 >/dev/null 2>&1 &
  local cover=$!
  timeout 10 xdotool search --sync --onlyvisible --class '^xlogo$' >/dev/null 2>&1 || fail "the covering window did not appear"
  sleep 0.3
  kill "$cover" && wait "$cover" 2>/dev/null
  timeout 10 xdotool windowfocus --sync "$window_id" || fail "could not focus the window again"
  settled_screenshot "$work/window-uncovered.png"
  compare_pictures "$work/window-uncovered.png" "$work/headless.png"

  # Resized by hand: the picture at the largest whole multiple that fits
  # (here 1x), centred between black bars, still the same pixels.
  timeout 10 xdotool windowsize --sync "$window_id" 1000 700 || fail "xdotool windowsize failed"
  settled_screenshot "$work/window-resized.png"
  [ "$shot_geometry" = "1000x700 1x +180+110" ] || fail "resized window geometry $shot_geometry, want 1000x700 1x +180+110"
  compare_pictures "$work/window-resized.png" "$work/headless.png"

  # Alt+Enter toggles full screen and is no keystroke. This X server has no
  # window manager to make a window full screen: the window itself covers
  # the display (1280x1024), and the picture is fitted to that; the second
  # Alt+Enter puts the window back where it was, the picture fitted again.
  local windowed
  windowed=$(window_place)
  timeout 10 xdotool key alt+Return || fail "xdotool alt+Return failed"
  settled_screenshot "$work/window-full-screen.png"
  [ "$(window_place)" = "1280x1024+0+0" ] || fail "full screen: the window is at $(window_place), want 1280x1024+0+0"
  [ "$shot_geometry" = "1280x1024 2x +0+32" ] || fail "full screen geometry $shot_geometry, want 1280x1024 2x +0+32"
  compare_pictures "$work/window-full-screen.png" "$work/headless.png"
  timeout 10 xdotool key alt+Return || fail "xdotool alt+Return failed"
  settled_screenshot "$work/window-windowed.png"
  [ "$(window_place)" = "$windowed" ] || fail "after full screen the window is at $(window_place), want $windowed"
  [ "$shot_geometry" = "1000x700 1x +180+110" ] || fail "windowed again: geometry $shot_geometry, want 1000x700 1x +180+110"
  compare_pictures "$work/window-windowed.png" "$work/headless.png"
  kill -0 "$program_pid" 2>/dev/null || fail "galilean ended on Alt+Enter"
  timeout 10 xdotool key ctrl+c || fail "xdotool ctrl+c failed"
  wait_exit 10
  [ "$status" -eq 0 ] || fail "Ctrl+C in the window: status $status, want 0; stderr: $(cat "$work/stderr")"
  [ -s "$work/window.log" ] || fail "no window log written at close"
  local got
  got=$(log_field keys)
  [ "$got" = "${want[*]}" ] || fail "keystrokes taken by the window:
   got  $got
   want ${want[*]}"
  local presenter=${SDL_RENDER_DRIVER:-${GALILEAN_WINDOW_PRESENTER:-x11}}
  [ "$(log_field presenter)" = "$presenter" ] || fail "presented with '$(log_field presenter)', want '$presenter'"
  echo "session ($presenter): ${#want[@]} keystrokes as PC codes; window equals headless picture at 2x," \
    "uncovered, resized at 1x, full screen at 2x and windowed again; Ctrl+C ends with 0"
  echo "presents: $(log_field presents) in $(log_field seconds) s"
}

# ---------------------------------------------------------------------------
# Real time: `galilean --at INSTANT` opens on the instant and follows the
# wall clock. Over the first seven seconds from 2027 January 3, 21:11:57.5 UT,
# only row 2 changes, once, 2.5 s on (UT 21.11 becomes 21.12), as
# galilean-headless's frames a sixtieth of a second apart show.
live_start="2027-01-03T21:11:57.5Z"

# headless_frame FRAMES PNG: galilean-headless's picture FRAMES frames (of a
# sixtieth of a second) after the start.
headless_frame() {
  printf 'frames %s\npng %s\n' "$1" "$2" >"$work/live.script"
  timeout 60 "$headless" --dir "$work" --at "$live_start" --now 1,1,2027,0.0000 "$work/live.script" \
    >"$work/headless.out" 2>&1 || fail "galilean-headless failed: $(cat "$work/headless.out")"
}

# Seconds (fractional) from one Unix time to another.
seconds_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", b - a }'; }

live() {
  start_xvfb
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/" || fail "sample files missing"
  mkdir -p "$work/run"
  cp "$work"/*.TXT "$work/run/"
  headless_frame 60 "$work/before.png"   # 1 s on
  headless_frame 270 "$work/after.png"   # 4.5 s on
  cmp -s "$work/before.png" "$work/after.png" && fail "the headless pictures before and after the change are the same"
  start_program "$work/run" --at "$live_start"
  wait_window
  local shown=$EPOCHREALTIME
  # The picture a second on, then 4.5 s on: the instants of the wall clock.
  sleep 0.8
  screenshot "$work/window-before.png"
  compare_pictures "$work/window-before.png" "$work/before.png"
  local wait_for
  wait_for=$(awk -v s="$shown" -v n="$EPOCHREALTIME" 'BEGIN { d = 4.2 - (n - s); print (d > 0 ? d : 0) }')
  sleep "$wait_for"
  screenshot "$work/window-after.png"
  compare_pictures "$work/window-after.png" "$work/after.png"

  # Keys while the picture holds still: each answered (the frame after it
  # shown) within 50 ms of its sending. Trails on and off, a pause and the
  # key that ends it, zoom in and out.
  local key before_key after_key sent=()
  for key in t t x y z m; do
    sleep 0.6
    before_key=$EPOCHREALTIME
    timeout 10 xdotool key "$key" || fail "xdotool key $key failed"
    after_key=$EPOCHREALTIME
    sent+=("$before_key:$after_key")
  done
  sleep 0.5
  timeout 10 xdotool key ctrl+c || fail "xdotool ctrl+c failed"
  wait_exit 10
  [ "$status" -eq 0 ] || fail "Ctrl+C in the window: status $status, want 0; stderr: $(cat "$work/stderr")"
  [ -s "$work/window.log" ] || fail "no window log written at close"

  # The change 2.5 s on was shown when a 60 Hz display would show it: within
  # a frame (and the clock's millisecond, and a little for a busy machine) of
  # 2.5 s after the first picture, which may itself be a present late.
  local first changed change_at=""
  first=$(log_field first_drawing_unix)
  for changed in $(log_field changed_presents_unix); do
    if awk -v f="$first" -v c="$changed" 'BEGIN { exit !(c - f > 0.3) }'; then change_at=$changed; break; fi
  done
  [ -n "$change_at" ] || fail "no changed picture was presented after the first 0.3 s"
  local change
  change=$(seconds_between "$first" "$change_at")
  awk -v c="$change" 'BEGIN { exit !(c >= 2.45 && c <= 2.54) }' ||
    fail "row 2 changed $change s after the first picture, want 2.5 s (2.45 to 2.54 s)"

  # The keys' answers.
  local answers=($(log_field key_answers_unix)) i late slowest=0 from_start
  [ ${#answers[@]} -eq ${#sent[@]} ] || fail "${#answers[@]} keys answered, want ${#sent[@]}: $(log_field key_answers_unix)"
  for i in "${!sent[@]}"; do
    late=$(seconds_between "${sent[$i]#*:}" "${answers[$i]}")
    awk -v l="$late" 'BEGIN { exit !(l < 0.050) }' ||
      fail "key $((i + 1)) answered $late s after xdotool had sent it, want under 0.050 s"
    from_start=$(seconds_between "${sent[$i]%%:*}" "${answers[$i]}")
    slowest=$(awk -v a="$slowest" -v b="$from_start" 'BEGIN { print (b > a ? b : a) }')
  done

  # Frames drawn: a few a second while the sky holds still, not 60.
  local rate
  rate=$(awk -v f="$(log_field paced_frames)" -v s="$(log_field paced_seconds)" 'BEGIN { printf "%.1f", (f - 1) / s }')
  awk -v r="$rate" 'BEGIN { exit !(r < 10) }' || fail "the window drew $rate frames a second, want under 10"
  echo "live: the window follows the clock (its pictures 1 s and 4.5 s on equal the headless ones)," \
    "shows row 2's change $change s on, answers ${#sent[@]} keys within 50 ms (at most $slowest s from" \
    "starting xdotool), draws $rate frames a second"
}

# ---------------------------------------------------------------------------
# The names over the picture. From 2027 January 3, 21:12:00.5 UT nothing in
# the picture moves for 14 s, at the usual scale, zoomed in or in the first
# eyepiece's view, so the window's screenshot and galilean-headless's picture
# can be compared at any moment of it.
labels_start="2027-01-03T21:12:00.5Z"

# The dots of the moons, "x y" a line, Io to Callisto, from a state dump.
moon_dots() {
  grep -o '"moonDots":\[[^]]*\]' "$1" | grep -o '"currentX":-\{0,1\}[0-9]*,"currentY":-\{0,1\}[0-9]*' |
    sed 's/"currentX":\(-\{0,1\}[0-9]*\),"currentY":\(-\{0,1\}[0-9]*\)/\1 \2/'
}

# check_labels NAME SOUTH MIRRORED KEYS: the labelled screenshot $work/NAME
# (the picture area at full size, window-picture.png) against galilean-headless's
# picture of the same view after KEYS (script lines, ";" between them).
check_labels() {
  local name=$1 south=$2 mirrored=$3 keys=$4 options=() scale block found
  [ "$south" = 1 ] && options+=(--south)
  [ "$mirrored" = 1 ] && options+=(--mirror)
  { echo "frames 30"; tr ';' '\n' <<<"$keys"; printf 'frames 30\npng %s\nstate %s\n' "$work/$name-ref.png" "$work/$name-ref.json"; } \
    >"$work/$name.script"
  timeout 60 "$headless" --dir "$work" --at "$labels_start" --now 1,1,2027,0.0000 "${options[@]}" "$work/$name.script" \
    >"$work/headless.out" 2>&1 || fail "galilean-headless failed: $(cat "$work/headless.out")"
  scale=${shot_geometry#* }
  scale=${scale%%x*}
  block=$((scale / 2 > 1 ? scale / 2 : 1))
  convert "$work/window-picture.png" -depth 8 ppm:"$work/$name-shot.ppm"
  convert "$work/$name-ref.png" -sample "$((640 * scale))x$((480 * scale))" -depth 8 ppm:"$work/$name-ref.ppm"
  found=$("$letters" "$work/$name-shot.ppm" "$work/$name-ref.ppm" "$block") || fail "$name: label_letters failed"
  echo "$found" >"$work/$name.letters"
  grep -qx "unexplained 0" <<<"$found" ||
    fail "$name: the screenshot differs from the program's picture beyond the letters ($(tail -n1 <<<"$found")); see $work/$name.letters"
  # letter_at LETTER COLOUR: the letter's centre in picture pixels; fails unless it stands there once.
  letter_at() {
    local at
    at=$(awk -v l="$1" -v c="$2" -v s="$scale" '$1 == l && $4 == c { printf "%.1f %.1f\n", $2 / s, $3 / s }' <<<"$found")
    [ "$(wc -l <<<"$at")" -eq 1 ] && [ -n "$at" ] || fail "$name: '$1' in $2 found $(grep -c "^$1 .* $2$" <<<"$found") times"
    echo "$at"
  }
  # The compass points: their cells 3 picture pixels inside their edge of the
  # frame (x 191-639, y 80-400), at its middle; a cell is 8 x 16 blocks.
  local top bottom left right
  if [ "$south" = 1 ]; then top=S bottom=N; else top=N bottom=S; fi
  if [ "$south" = "$mirrored" ]; then left=E right=W; else left=W right=E; fi
  local half_w half_h entry letter want_x want_y x y
  half_w=$(awk -v b="$block" -v s="$scale" 'BEGIN { print 4 * b / s }')
  half_h=$(awk -v b="$block" -v s="$scale" 'BEGIN { print 8 * b / s }')
  for entry in "$top 415.5 $((80 + 3))+$half_h" "$bottom 415.5 $((401 - 3))-$half_h" \
    "$left $((191 + 3))+$half_w 240.5" "$right $((640 - 3))-$half_w 240.5"; do
    read -r letter want_x want_y <<<"$entry"
    want_x=$(awk "BEGIN { print $want_x }") want_y=$(awk "BEGIN { print $want_y }")
    read -r x y <<<"$(letter_at "$letter" FFFFFF)"
    awk -v x="$x" -v y="$y" -v a="$want_x" -v b="$want_y" 'BEGIN { exit !((x - a) ^ 2 + (y - b) ^ 2 < 2) }' ||
      fail "$name: $letter at ($x, $y), want ($want_x, $want_y)"
  done
  # Each moon's initial in its colour beside its dot (centred above or
  # below it, within 12 picture pixels), none for a hidden moon.
  local initials=(I E G C) colours=(AA0000 5555FF 55FF55 FFFFFF) m=0 dot_x dot_y named=0
  while read -r dot_x dot_y; do
    if [ "$dot_x" = 0 ] && [ "$dot_y" = 0 ]; then
      if [ "${colours[$m]}" != FFFFFF ] && grep -q "^${initials[$m]} .* ${colours[$m]}$" <<<"$found"; then
        fail "$name: ${initials[$m]} shown for a hidden moon"
      fi
    else
      read -r x y <<<"$(letter_at "${initials[$m]}" "${colours[$m]}")"
      awk -v x="$x" -v y="$y" -v a="$dot_x" -v b="$dot_y" 'BEGIN { d = x - a - 0.5; exit !(d * d < 1 && (y - b) ^ 2 < 144) }' ||
        fail "$name: ${initials[$m]} at ($x, $y), its dot at ($dot_x, $dot_y)"
      named=$((named + 1))
    fi
    m=$((m + 1))
  done < <(moon_dots "$work/$name-ref.json")
  [ "$m" -eq 4 ] || fail "$name: $m moons in the state dump"
  [ "$named" -ge 2 ] || fail "$name: only $named moons shown: too few to tell"
  echo "  $name: N, S, E, W at the edges and $named moons named"
}

labels() {
  [ "$letters" != none ] && [ -x "$letters" ] || fail "mode labels needs LABEL_LETTERS"
  start_xvfb
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/" || fail "sample files missing"
  mkdir -p "$work/run"
  cp "$work"/*.TXT "$work/run/"
  local view south mirrored options
  for view in "north 0 0" "north-mirrored 0 1" "south 1 0" "south-mirrored 1 1"; do
    read -r view south mirrored <<<"$view"
    options=(--at "$labels_start" --labels)
    [ "$south" = 1 ] && options+=(--south)
    [ "$mirrored" = 1 ] && options+=(--mirror)
    start_program "$work/run" "${options[@]}"
    wait_window
    sleep 0.5
    screenshot "$work/settle.png" labelled
    check_labels "$view" "$south" "$mirrored" ""
    if [ "$view" = north ]; then
      # Zoomed in, then the first eyepiece's view: the initials go with the dots.
      timeout 10 xdotool key z && sleep 0.4 || fail "xdotool key z failed"
      screenshot "$work/settle.png" labelled
      check_labels zoomed 0 0 "key z"
      timeout 10 xdotool key e && sleep 0.2 && timeout 10 xdotool key a && sleep 0.4 || fail "xdotool keys e, a failed"
      screenshot "$work/settle.png" labelled
      check_labels eyepiece 0 0 "key z;key e;key a"
    fi
    timeout 10 xdotool key ctrl+c || fail "xdotool ctrl+c failed"
    wait_exit 10
    [ "$status" -eq 0 ] || fail "$view: Ctrl+C in the window: status $status, want 0; stderr: $(cat "$work/stderr")"
  done
  echo "labels: the window's picture is the program's with the names over it, as turned, zoomed and in the eyepiece view"
}

# ---------------------------------------------------------------------------
no_display() {
  galilean=$shipped
  mkdir -p "$work/run"
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/run/" || fail "sample files missing"
  unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
  start_program "$work/run"
  wait_exit 20
  [ "$status" -eq 1 ] || fail "no display: status $status, want 1"
  grep -qx "Cannot open the window: no display (DISPLAY is not set)" "$work/stderr" ||
    fail "no display: stderr '$(cat "$work/stderr")'"
  # A display named but served by nobody (a number no X server has taken).
  export DISPLAY=:7391
  start_program "$work/run"
  wait_exit 20
  [ "$status" -eq 1 ] || fail "dead display: status $status, want 1"
  grep -q "^Cannot open the window on display :7391: ." "$work/stderr" ||
    fail "dead display: stderr '$(cat "$work/stderr")'"
  echo "no-display: status 1 with '$(grep "^Cannot open" "$work/stderr")'"
}

# ---------------------------------------------------------------------------
interrupt() {
  galilean=$shipped
  start_xvfb
  mkdir -p "$work/run"
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/run/" || fail "sample files missing"
  local entry signal want
  for entry in INT:130 TERM:143; do
    signal=${entry%%:*} want=${entry#*:}
    start_program "$work/run"
    wait_window
    sleep 0.5
    kill -"$signal" "$program_pid"
    wait_exit 10
    [ "$status" -eq "$want" ] || fail "SIG$signal: status $status, want $want; stderr: $(cat "$work/stderr")"
  done
  echo "interrupt: SIGINT ends the waiting program with status 130, SIGTERM with 143"

  # The X server stopped: the program connects, and Xlib waits for the
  # server's greeting without end. The first signal can only be noted (the
  # program is still there after it); the second ends it at once.
  kill -STOP "$xvfb_pid"
  local first second
  for entry in INT:INT:130 TERM:TERM:143 INT:TERM:143; do
    IFS=: read -r first second want <<<"$entry"
    start_program "$work/run"
    until_signals_caught
    sleep 0.5  # into the connection's wait
    kill -"$first" "$program_pid"
    sleep 0.5
    kill -0 "$program_pid" 2>/dev/null ||
      fail "SIG$first while blocked: the program ended before the second signal; stderr: $(cat "$work/stderr")"
    kill -"$second" "$program_pid"
    wait_exit 3
    [ "$status" -eq "$want" ] || fail "SIG$first then SIG$second while blocked: status $status, want $want"
  done
  kill -CONT "$xvfb_pid"
  echo "interrupt: with the X server not answering, a second signal ends the program at once (130, 143, 143)"
}

# Until the program has its own handlers for SIGINT and SIGTERM (bits 2 and
# 15 of the caught signals in /proc/PID/status), so a signal cannot meet
# the default action before them.
until_signals_caught() {
  local i caught
  for i in $(seq 200); do
    caught=$(sed -n 's/^SigCgt:\t*//p' "/proc/$program_pid/status" 2>/dev/null)
    [ "$(readlink "/proc/$program_pid/exe")" = "$(readlink -f "$galilean")" ] && [ -n "$caught" ] &&
      [ $((0x$caught & 0x4002)) -eq $((0x4002)) ] && return 0
    sleep 0.05
  done
  fail "galilean did not catch SIGINT and SIGTERM within 10 s; stderr: $(cat "$work/stderr")"
}

# ---------------------------------------------------------------------------
# XCOMPOSEFILE: only a regular, readable file is Xlib's compose table. Keys
# at the menu (none of them a menu key but Q): with the test's compose file
# the dead circumflex and E make "x"; with the empty table each key gives its
# own character.
compose_file() {
  start_xvfb
  mkdir -p "$work/run"
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/run/" || fail "sample files missing"
  printf '<dead_circumflex> <e> : "x"\n' >"$work/compose"
  mkfifo "$work/compose-pipe"
  mkdir "$work/compose-folder"
  local plain="94 101 113"
  # compose file | keystrokes the window takes for dead_circumflex, e, q
  local cases=(
    "$work/compose|120 113"
    "/dev/zero|$plain"
    "$work/compose-pipe|$plain"
    "$work/compose-folder|$plain"
    "$work/no-such-file|$plain"
  )
  if [ "$(id -u)" -ne 0 ]; then  # root reads any file
    cp "$work/compose" "$work/compose-unreadable" && chmod 000 "$work/compose-unreadable"
    cases+=("$work/compose-unreadable|$plain")
  fi
  local entry file want got k
  for entry in "${cases[@]}"; do
    file=${entry%%|*} want=${entry#*|}
    rm -f "$work/window.log"
    XCOMPOSEFILE=$file start_program "$work/run"
    wait_window
    for k in dead_circumflex e q; do
      timeout 10 xdotool key "$k" || fail "[$file] xdotool key $k failed"
      sleep 0.12
    done
    wait_exit 10
    [ "$status" -eq 0 ] || fail "[$file] status $status, want 0 (Q); stderr: $(cat "$work/stderr")"
    got=$(log_field keys)
    [ "$got" = "$want" ] || fail "[$file] keystrokes taken: '$got', want '$want'"
  done
  echo "compose-file: ${#cases[@]} cases; only the regular file's sequences are used, the others get the empty table"
}

# ---------------------------------------------------------------------------
closed_stdout() {
  galilean=$shipped
  start_xvfb
  mkdir -p "$work/run"
  cp "$sample"/EYEPIECE.TXT "$sample"/OBJFL.TXT "$sample"/GRS.TXT "$work/run/" || fail "sample files missing"
  (cd "$work/run" && exec env --default-signal=INT \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$galilean" >&- 2>"$work/stderr" </dev/null) &
  program_pid=$!
  wait_window
  local args
  for args in "key j" "type 2451545" "key Return" "key x"; do
    # shellcheck disable=SC2086
    timeout 10 xdotool $args || fail "xdotool $args failed"
    sleep 0.2
  done
  wait_exit 10
  [ "$status" -eq 0 ] || fail "closed standard output: status $status, want 0; stderr: $(cat "$work/stderr")"
  echo "closed-stdout: the Julian Day result shown, a key ends the program with status 0"
}

case "$mode" in
  missing-files | session | live | labels | compose-file) [ "$logged" != none ] || fail "mode $mode needs galilean-window-log (-DGALILEAN_WINDOW_LOG=ON)" ;;
esac
case "$mode" in
  missing-files) missing_files ;;
  session) session ;;
  live) live ;;
  labels) labels ;;
  no-display) no_display ;;
  interrupt) interrupt ;;
  compose-file) compose_file ;;
  closed-stdout) closed_stdout ;;
  *) fail "unknown mode $mode" ;;
esac
