#!/usr/bin/env bash
# --user as installed: galilean-events and galilean-headless copied into
# PREFIX/bin beside the sample files in PREFIX/share/galilean/sample, run in
# an empty home. The first start makes the user's folder from the samples and
# says so in one line; the second says nothing and reads the same files; a
# folder with a missing file names where the samples are and --user.
#   installed_user_folder_test.sh GALILEAN_EVENTS GALILEAN_HEADLESS SAMPLE_FOLDER
set -uo pipefail
events=$1 headless=$2 sample=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "user folder: $*" >&2
  exit 1
}

prefix=$work/prefix
samples=$prefix/share/galilean/sample
mkdir -p "$prefix/bin" "$samples" "$work/home" "$work/empty"
cp "$events" "$headless" "$prefix/bin/"
cp "$sample/EYEPIECE.TXT" "$sample/OBJFL.TXT" "$sample/GRS.TXT" "$samples/"
export HOME=$work/home
unset XDG_CONFIG_HOME
folder=$HOME/.config/galilean
cd "$work/empty"
table=(--from 12,23,2026 --days 2)

# The first start in an empty home.
"$prefix/bin/galilean-events" --user "${table[@]}" >first.out 2>first.err
status=$?
[ "$status" -eq 0 ] || fail "first start: status $status: $(cat first.err)"
want="galilean-events: made your folder $folder with the sample files EYEPIECE.TXT, OBJFL.TXT and GRS.TXT from $samples"
[ "$(cat first.err)" = "$want" ] || fail "first start said '$(cat first.err)', want '$want'"
[ "$(wc -l <first.err)" -eq 1 ] || fail "first start: more than one line on standard error"
for f in EYEPIECE.TXT OBJFL.TXT GRS.TXT; do
  cmp -s "$samples/$f" "$folder/$f" || fail "$folder/$f is not the sample's copy"
done
[ "$(stat -c %a "$folder")" = 700 ] || fail "$folder has mode $(stat -c %a "$folder"), want 700"
"$prefix/bin/galilean-events" --dir "$sample" --no-config "${table[@]}" >sample.out 2>/dev/null
cmp -s first.out sample.out || fail "the table from the user's folder differs from the sample folder's"

# The second start: silent, the user's own edit kept.
printf '200\n' >"$folder/GRS.TXT"
"$prefix/bin/galilean-events" --user "${table[@]}" >second.out 2>second.err
status=$?
[ "$status" -eq 0 ] || fail "second start: status $status: $(cat second.err)"
[ ! -s second.err ] || fail "second start said '$(cat second.err)', want nothing"
grep -q 'Red Spot at System II longitude 200.0 degrees' second.out || fail "second start did not read the user's GRS.TXT"
[ "$(cat "$folder/GRS.TXT")" = 200 ] || fail "the user's GRS.TXT was changed"

# With XDG_CONFIG_HOME, the folder is made there.
export XDG_CONFIG_HOME=$work/xdg
xdg_folder=$XDG_CONFIG_HOME/galilean
"$prefix/bin/galilean-events" --user "${table[@]}" >/dev/null 2>xdg.err
grep -qxF "galilean-events: made your folder $xdg_folder with the sample files EYEPIECE.TXT, OBJFL.TXT and GRS.TXT from $samples" xdg.err ||
  fail "XDG_CONFIG_HOME: '$(cat xdg.err)'"

# galilean-headless --user reads the same folder: the user's GRS.TXT (200
# degrees) in its record, nothing said now that the folder is there; in a
# fresh home it makes the folder and says so in its own name. --dir and
# --user together are refused.
printf 'state -\n' | XDG_CONFIG_HOME= "$prefix/bin/galilean-headless" --user - >user.json 2>user.err
status=$?
[ "$status" -eq 0 ] || fail "galilean-headless --user: status $status: $(cat user.err)"
[ ! -s user.err ] || fail "galilean-headless --user said '$(cat user.err)', want nothing"
grep -q "\"grsLongitude\":3.490658" user.json || fail "galilean-headless --user did not read the user's GRS.TXT: $(head -c 300 user.json)"
HOME=$work/home2 XDG_CONFIG_HOME= "$prefix/bin/galilean-headless" --user - <<<'key Q' >/dev/null 2>fresh.err
grep -qxF "galilean-headless: made your folder $work/home2/.config/galilean with the sample files EYEPIECE.TXT, OBJFL.TXT and GRS.TXT from $samples" fresh.err ||
  fail "galilean-headless --user in a fresh home said '$(cat fresh.err)'"
"$prefix/bin/galilean-headless" --dir "$sample" --user - <<<'key Q' >/dev/null 2>both.err
status=$?
[ "$status" -eq 2 ] || fail "--dir with --user: status $status, want 2"
grep -qF -- "--dir and --user both name the folder of the files: give one of them" both.err || fail "--dir with --user said '$(cat both.err)'"

# A missing file, without --user: the message, then where the samples are.
note="The sample files are in $samples: --user reads your own copy of them in $xdg_folder, made from them the first time, and --dir DIR reads another folder."
"$prefix/bin/galilean-events" "${table[@]}" >missing.out 2>missing.err
status=$?
[ "$status" -eq 1 ] || fail "missing GRS.TXT: status $status, want 1"
[ "$(cat missing.err)" = "File not found: GRS.TXT"$'\n'"$note" ] || fail "missing GRS.TXT said '$(cat missing.err)'"
[ ! -s missing.out ] || fail "missing GRS.TXT: standard output not empty"
printf 'key Q\n' | "$prefix/bin/galilean-headless" --dir "$work/empty" - >headless.out 2>headless.err
status=$?
[ "$status" -eq 1 ] || fail "galilean-headless in an empty folder: status $status, want 1"
[ "$(cat headless.err)" = "File not found: EYEPIECE.TXT"$'\n'"$note" ] ||
  fail "galilean-headless in an empty folder said '$(cat headless.err)'"
# A file that is there but short says only what it always said.
printf '3\n' >EYEPIECE.TXT
printf 'key Q\n' | "$prefix/bin/galilean-headless" - >/dev/null 2>short.err
[ "$(cat short.err)" = "Input past end of file: EYEPIECE.TXT" ] || fail "a short file said '$(cat short.err)'"
echo "user folder: made once from the samples, silent after, and the missing file's note"
