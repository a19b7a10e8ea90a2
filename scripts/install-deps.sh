#!/usr/bin/env bash
# Installs the Debian packages of the sets named, those that are missing:
#   run     building and running the window program (scripts/run.sh): the
#           compiler, CMake, make, pkg-config, SDL2 (with Xlib), libpng, ERFA
#   web     building and serving the web edition (scripts/web.sh): CMake, make,
#           Emscripten (which brings Node), Python to fetch ERFA's sources and
#           to serve the site
#   test    every build and test of scripts/test.sh: run and web, GoogleTest,
#           Google Benchmark, clang, the real window's X tools, the package
#           checks, Chromium and npm for the browser tests
#   icons   rendering packaging/icons/galilean.svg (packaging/icons/render.sh)
# Without a set it installs the test set, everything the tests need.
#   scripts/install-deps.sh [--print] [SET...]
# --print lists the packages of the sets, one a line, and installs nothing.
# Safe to run any number of times: it installs only what is missing, with
# apt-get, through sudo only when not already root.
set -euo pipefail

run=(cmake g++ make pkg-config libsdl2-dev libx11-dev libpng-dev liberfa-dev)
web=(cmake make emscripten python3)
test=("${run[@]}" "${web[@]}"
  git libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-dev python3-icalendar tzdata
  xvfb xdotool x11-apps x11-utils imagemagick
  chromium nodejs
  mandoc dpkg-dev file lintian desktop-file-utils appstream)
icons=(librsvg2-bin)

print=0
sets=()
for argument in "$@"; do
  case "$argument" in
    --print) print=1 ;;
    run | web | test | icons) sets+=("$argument") ;;
    -h | --help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "install-deps.sh: unknown set $argument (run, web, test, icons; --print, --help)" >&2; exit 2 ;;
  esac
done
[ "${#sets[@]}" -gt 0 ] || sets=(test)

packages=()
for set in "${sets[@]}"; do
  declare -n members=$set
  for p in "${members[@]}"; do
    [[ " ${packages[*]} " == *" $p "* ]] || packages+=("$p")
  done
  unset -n members
done
# The browser tests install their npm packages; a nodejs from elsewhere
# brings its own npm, and conflicts with Debian's.
if [[ " ${sets[*]} " == *" test "* ]] && ! command -v npm >/dev/null 2>&1; then
  packages+=(npm)
fi

if [ "$print" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
else
  as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
