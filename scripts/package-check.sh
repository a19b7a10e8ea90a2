#!/usr/bin/env bash
# Checks what Galilean installs, in a configured and built folder (default
# build-release): the manual pages pass mandoc's lint; `cmake --install` into a
# scratch prefix and the Debian package from `cpack -G DEB` hold every file in
# its place; the package's dependencies were found; Debian's checker lintian
# finds no error in the package and its programs hardened; the changelog's
# latest release is the package's version; the menu entry, its icons and the
# software centre's metainfo are in place and pass desktop-file-validate and
# appstreamcli validate --no-net; and the programs unpacked from the
# package run: galilean --version, galilean-headless --help, a short
# session from the installed sample folder whose text rows are checked, and
# galilean-events --user in an empty home, which makes the user's folder.
#   scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "package check: $*" >&2
  exit 1
}

# Manual pages: mandoc's warnings and errors fail (its style notes do not).
mandoc -T lint -W warning packaging/*.1

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
app=invalid.galilean.Galilean  # GALILEAN_APP_ID of packaging/install.cmake
icon_sizes=(16 22 24 32 48 64 128 256 512)

# The files every installation holds, relative to its prefix; each program in
# bin must also have its manual page (checked below).
expected=(
  bin/galilean
  bin/galilean-headless
  share/man/man1/galilean.1.gz
  share/man/man1/galilean-headless.1.gz
  share/galilean/sample/EYEPIECE.TXT
  share/galilean/sample/OBJFL.TXT
  share/galilean/sample/GRS.TXT
  share/doc/galilean/README.md
  share/doc/galilean/CONTRIBUTING.md
  share/doc/galilean/ARCHITECTURE.md
  share/doc/galilean/glyphs_8x16_LICENSE.txt
  share/doc/galilean/copyright
  share/doc/galilean/changelog.gz
  share/doc/galilean/docs/user-guide.md
  share/doc/galilean/docs/almanac.md
  share/doc/galilean/docs/web.md
  share/doc/galilean/docs/accuracy.md
  share/doc/galilean/docs/performance.md
  share/doc/galilean/docs/building.md
  share/doc/galilean/docs/kept-on-purpose.md
  share/doc/galilean/docs/screenshot.png
  share/doc/galilean/docs/web-screenshot.png
  share/applications/$app.desktop
  share/metainfo/$app.metainfo.xml
  share/icons/hicolor/scalable/apps/galilean.svg
)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/galilean.png")
done

# check_desktop ROOT WHAT: the menu entry and the metainfo under ROOT pass
# their validators (an error fails; desktop-file-validate's hints are
# printed), start a program that is installed, with the icon it names in
# every size, and the metainfo names the entry, the package's version and the
# changelog's date.
check_desktop() {
  local root=$1 what=$2 entry metainfo program size picture
  entry=$root/share/applications/$app.desktop
  metainfo=$root/share/metainfo/$app.metainfo.xml
  desktop-file-validate "$entry" || fail "$what: desktop-file-validate finds errors in $entry"
  appstreamcli validate --no-net "$metainfo" || fail "$what: appstreamcli validate --no-net fails on $metainfo"
  grep -qx 'Exec=galilean --user --live' "$entry" || fail "$what: the menu entry does not run galilean --user --live"
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$root/bin/$program" ] || fail "$what: the menu entry's program $program is not in bin"
  grep -qx 'Icon=galilean' "$entry" || fail "$what: the menu entry's icon is not galilean"
  grep -qx 'Categories=Education;Science;Astronomy;' "$entry" || fail "$what: the menu entry's categories"
  for size in "${icon_sizes[@]}"; do
    picture=$root/share/icons/hicolor/${size}x${size}/apps/galilean.png
    file "$picture" | grep -q "PNG image data, $size x $size," || fail "$what: $picture is not a $size x $size PNG"
  done
  grep -q '<svg' "$root/share/icons/hicolor/scalable/apps/galilean.svg" || fail "$what: the scalable icon is no SVG"
  grep -q "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" ||
    fail "$what: the metainfo does not name the menu entry $app.desktop"
  grep -q "<release version=\"$version\" date=\"$released_on\">" "$metainfo" ||
    fail "$what: the metainfo's release is not $version of $released_on"
  grep -q '<screenshot type="default">' "$metainfo" || fail "$what: the metainfo has no screenshot"
}
# The date of the changelog's latest release, as the metainfo gives it.
released_on=$(date -u -d "$(sed -n 's/^ -- .*  \(.*\)$/\1/p' packaging/changelog.in | head -n1)" +%Y-%m-%d)
# check_tree ROOT WHAT: every expected file under ROOT, a manual page for each
# program, and nothing else but those and the programs' pages.
check_tree() {
  local root=$1 what=$2 f program
  for f in "${expected[@]}"; do
    [ -f "$root/$f" ] || fail "$what: $f missing"
  done
  for program in "$root"/bin/*; do
    [ -x "$program" ] || fail "$what: $program is not executable"
    f=share/man/man1/$(basename "$program").1.gz
    [ -f "$root/$f" ] || fail "$what: no manual page $f for bin/$(basename "$program")"
    gzip -dc "$root/$f" | mandoc -T lint -W warning || fail "$what: $f does not pass mandoc"
  done
  local unexpected
  unexpected=$(cd "$root" && find . -type f | sed 's|^\./||' | grep -v -e '^bin/' -e '^share/man/man1/' |
    grep -v -x -F "$(printf '%s\n' "${expected[@]}")" || true)
  [ -z "$unexpected" ] || fail "$what: files not meant to be installed: $unexpected"
}

# cmake --install into a scratch prefix.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix" "cmake --install"
check_desktop "$scratch/prefix" "cmake --install"
# The installed documents' links find their files and headings there, as in
# the sources.
python3 tests/documents/check_links.py "$scratch/prefix/share/doc/galilean" ||
  fail "cmake --install: the installed documents have broken links"
echo "cmake --install: $(cd "$scratch/prefix" && find . -type f | wc -l) files in place"

# The Debian package.
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/galilean_"$version"_*.deb) || fail "no package built in $build"
[ -f "$deb" ] || fail "no package built"
echo "package: $deb"
dpkg-deb -c "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libsdl2 libpng libstdc++6 libc6; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = science ] || fail "Section is not science"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr" "package"
check_desktop "$scratch/root/usr" "package"

# Debian's checker, every tag shown: an error fails, and so does any
# hardening tag (the programs are built fortified, with a stack protector, as
# PIE and with full RELRO), although lintian counts those as information.
lintian_output=$(lintian --pedantic --display-info --fail-on error "$deb" 2>&1) ||
  fail "lintian finds errors:"$'\n'"$lintian_output"
[ -z "$lintian_output" ] || printf 'lintian:\n%s\n' "$lintian_output"
if grep -q ': hardening-' <<<"$lintian_output"; then
  fail "lintian finds programs not hardened"
fi
gzip -dc "$scratch/root/usr/share/doc/galilean/changelog.gz" >"$scratch/changelog"
released=$(dpkg-parsechangelog -l "$scratch/changelog" -S Version) || fail "the changelog does not parse"
[ "$released" = "$version" ] || fail "the changelog's latest release is $released, the package's version $version"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ "$maintainer" != *@galilean.invalid* ]] ||
  echo "package check: note: the Maintainer is the placeholder $maintainer (set GALILEAN_PACKAGE_CONTACT)"
screenshot=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$scratch/root/usr/share/metainfo/$app.metainfo.xml")
[[ "$screenshot" != *galilean.invalid* ]] ||
  echo "package check: note: the screenshot's address is the placeholder $screenshot (set GALILEAN_SCREENSHOT_URL)"

bin=$scratch/root/usr/bin
sample=$scratch/root/usr/share/galilean/sample
[ "$("$bin/galilean" --version)" = "galilean $version" ] || fail "installed galilean --version"
"$bin/galilean-headless" --help >"$scratch/help.txt" || fail "installed galilean-headless --help: status $?"
grep -q '^Usage: galilean-headless' "$scratch/help.txt" || fail "installed galilean-headless --help: no usage"

# A session from the installed sample folder: 1992 December 16, 0 h UT, one
# hour a frame, north up; the rows after two more frames, then the first
# eyepiece of the sample (32 mm on 80 inches: power 63.5 shown as 63).
cat >"$scratch/session.txt" <<'SCRIPT'
key D
type 12,16,1992
type 0
type 3600
key n
frames 2
text rows.txt
png picture.png
key E A
frames 1
text eyepiece.txt
SCRIPT
(cd "$scratch" && "$bin/galilean-headless" --dir "$sample" session.txt) || fail "installed session: status $?"
row() { sed -n "$2p" "$scratch/$1"; }
check_row() {
  [ "$(row "$1" "$2")" = "$3" ] || fail "$1 row $2: '$(row "$1" "$2")', want '$3'"
}
check_row rows.txt 2 " 12 / 16 / 1992   UT:  2.00  GRS Delta:   56"
check_row rows.txt 4 "Callisto( ) MAG=  6.40    NORTH IS UP   Grid Size:  29.4 Arcsec"
check_row eyepiece.txt 18 "32 mm Plossl"
check_row eyepiece.txt 19 "Power:   63"
check_row eyepiece.txt 20 "FOV: 2948 Arc Sec"
file "$scratch/picture.png" | grep -q 'PNG image data, 640 x 480' || fail "installed session: no 640x480 picture"

# --user in an empty home: the installed programs make the user's folder
# from the installed samples, and the second start says nothing.
home=$scratch/home
mkdir -p "$home"
(cd "$scratch" && env -u XDG_CONFIG_HOME HOME="$home" "$bin/galilean-events" --user --from 12,23,2026 --days 1 \
  >"$scratch/events.txt" 2>"$scratch/events.err") || fail "installed galilean-events --user: status $?"
[ "$(cat "$scratch/events.err")" = "galilean-events: made your folder $home/.config/galilean with the sample files EYEPIECE.TXT, OBJFL.TXT and GRS.TXT from $sample" ] ||
  fail "installed galilean-events --user said: $(cat "$scratch/events.err")"
for f in EYEPIECE.TXT OBJFL.TXT GRS.TXT; do
  cmp -s "$sample/$f" "$home/.config/galilean/$f" || fail "installed --user: $f is not the sample's copy"
done
(cd "$scratch" && env -u XDG_CONFIG_HOME HOME="$home" "$bin/galilean-events" --user --from 12,23,2026 --days 1 \
  >"$scratch/again.txt" 2>"$scratch/again.err") || fail "installed galilean-events --user again: status $?"
[ ! -s "$scratch/again.err" ] || fail "installed galilean-events --user again said: $(cat "$scratch/again.err")"
cmp -s "$scratch/events.txt" "$scratch/again.txt" || fail "installed galilean-events --user: the second table differs"
echo "package check: passed (installed programs ran a session from the installed sample folder)"
