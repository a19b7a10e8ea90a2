#!/usr/bin/env bash
# The window program's command line: --help and --version answer on standard
# output with status 0, --mirror and --labels go on to start up, anything else is a usage
# error with status 2, and neither reads the configuration files nor opens a
# window. The program runs in an empty folder with no display, where going on
# to start up ends with "File not found" and status 1.
#   program_options_test.sh GALILEAN VERSION
set -u
program=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run ARGS...: runs the program, sets status, out and err.
run() {
  "$program" "$@" >out 2>err </dev/null
  status=$?
  out=$(cat out)
  err=$(cat err)
}

run --help
[ "$status" -eq 0 ] || fail "--help: status $status, want 0"
[[ "$out" == "Usage: galilean"* ]] || fail "--help: standard output does not start with the usage: '$out'"
grep -q "EYEPIECE.TXT" out || fail "--help: the usage does not name the configuration files"
grep -q -- "--labels  *name the moons" out || fail "--help: the usage does not describe --labels"
[ -z "$err" ] || fail "--help: standard error not empty: '$err'"

run --version
[ "$status" -eq 0 ] || fail "--version: status $status, want 0"
[ "$out" = "galilean $version" ] || fail "--version: '$out', want 'galilean $version'"
[ -z "$err" ] || fail "--version: standard error not empty: '$err'"

# Each bad command line: status 2, nothing on standard output, the argument
# named and the usage on standard error.
check_bad() {
  local named=$1
  shift
  run "$@"
  [ "$status" -eq 2 ] || fail "'$*': status $status, want 2"
  [ -z "$out" ] || fail "'$*': standard output not empty: '$out'"
  grep -qF "galilean: unexpected argument '$named'" err || fail "'$*': argument not named: '$err'"
  grep -q "^Usage: galilean" err || fail "'$*': no usage on standard error: '$err'"
}
check_bad -h -h
check_bad --bogus --bogus
check_bad "" ""
check_bad extra --help extra
check_bad --help --version --help
check_bad sample sample
check_bad --bogus --mirror --bogus
check_bad --mirror --help --mirror
check_bad --bogus --labels --bogus
check_bad --label --label

# A theory that is not one: status 2, the word quoted and the usage.
for theory in "--theory sky" "--theory=" "--theory"; do
  # shellcheck disable=SC2086
  run $theory
  [ "$status" -eq 2 ] || fail "'$theory': status $status, want 2"
  [ -z "$out" ] || fail "'$theory': standard output not empty: '$out'"
  grep -q "^galilean: --theory" err || fail "'$theory': the option not named: '$err'"
  grep -q "^Usage: galilean" err || fail "'$theory': no usage on standard error: '$err'"
done
grep -qF 'galilean: --theory "sky" is not a theory: give modern or design' <("$program" --theory sky 2>&1) ||
  fail "--theory sky: the word not quoted"

# --mirror (once or more), the theories and --labels are taken: the program starts up and reads its files.
for mirror in "--mirror" "--mirror --mirror" "--theory modern" "--theory=DESIGN --mirror" "--labels" \
  "--labels --at 2027-01-03T21:27:00Z --mirror"; do
  # shellcheck disable=SC2086
  run $mirror
  [ "$status" -eq 1 ] || fail "'$mirror': status $status, want 1 (start-up in an empty folder)"
  [ "$err" = "File not found: EYEPIECE.TXT" ] || fail "'$mirror': '$err', want the missing file"
  [ -z "$out" ] || fail "'$mirror': standard output not empty: '$out'"
done

# The folder of the files: --dir that cannot be entered, or given with --user, is status 2.
run --dir /no/such/galilean/folder
[ "$status" -eq 2 ] || fail "--dir to no folder: status $status, want 2"
[ "$err" = "galilean: cannot enter the folder /no/such/galilean/folder: No such file or directory" ] ||
  fail "--dir to no folder said '$err'"
run --dir . --user
[ "$status" -eq 2 ] || fail "--dir with --user: status $status, want 2"
grep -qF -- "--dir and --user both name the folder of the files" err || fail "--dir with --user said '$err'"

# The help text that cannot be written is no success.
if [ -w /dev/full ]; then
  "$program" --help >/dev/full 2>/dev/null
  status=$?
  [ "$status" -eq 1 ] || fail "--help into a full device: status $status, want 1"
fi

# Nothing was read or written in the folder.
rm -f out err
[ -z "$(ls -A)" ] || fail "files left in the working folder: $(ls -A)"

[ "$failures" -eq 0 ] && echo "program options: all checks passed"
exit $((failures > 0))
