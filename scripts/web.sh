#!/usr/bin/env bash
# The web edition: installs what is missing (Debian's emscripten, and python3
# to serve: scripts/install-deps.sh web), builds the program to WebAssembly
# with the page around it into build-web/site/ (index.html), and serves that
# folder on http://127.0.0.1:8000/. The first build fetches ERFA's sources
# from Debian's archive into build-web/.
#   bash scripts/web.sh             build and serve (Ctrl+C stops the server)
#   bash scripts/web.sh --no-serve  only build
# GALILEAN_WERROR=ON makes warnings stop the build; GALILEAN_WEB_TESTS=ON also
# builds the unit tests for Node and puts the page's test hooks into the site
# (scripts/web-test.sh sets both); GALILEAN_JOBS sets the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
for argument in "$@"; do
  case "$argument" in
    --no-serve) serve=0 ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $argument (--no-serve, --help)" >&2; exit 2 ;;
  esac
done

# Debian's packages for the web build (scripts/install-deps.sh web), unless
# the commands are there already (an Emscripten of another origin, say).
for command in cmake make emcc python3; do
  command -v "$command" >/dev/null 2>&1 || { bash scripts/install-deps.sh web; break; }
done

# Debian's emscripten runs its JavaScript optimizer with Debian's node-acorn,
# found through NODE_PATH. Its system libraries come prebuilt in its cache;
# where that cache is not ours to write, emcc is told to use it as it is.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
cache="$(em-config CACHE 2>/dev/null || true)"
if [ -n "$cache" ] && [ ! -w "$cache" ]; then
  export EM_FROZEN_CACHE=1
fi

# ERFA (BSD-3-Clause) for the almanac's modern ephemeris, compiled from its C
# sources (cmake/web_erfa.cmake): Debian's source package of ERFA 2.0.0
# (from erfa_2.0.0-1.dsc), fetched once into build-web/ and checked.
erfa_url=http://deb.debian.org/debian/pool/main/e/erfa/erfa_2.0.0.orig.tar.gz
erfa_sha256=e40f5175604c50c46fded7f9f76565dd5879a7f4ee27fa4484c2af217b7dfeb4
erfa_archive=build-web/erfa_2.0.0.orig.tar.gz
erfa_source=build-web/erfa-2.0.0/src
if [ ! -f "$erfa_source/erfa.h" ]; then
  mkdir -p build-web
  if [ ! -f "$erfa_archive" ]; then
    echo "Fetching ERFA's sources: $erfa_url"
    python3 -c 'import sys, urllib.request; urllib.request.urlretrieve(sys.argv[1], sys.argv[2])' \
      "$erfa_url" "$erfa_archive.part"
    mv "$erfa_archive.part" "$erfa_archive"
  fi
  if ! echo "$erfa_sha256  $erfa_archive" | sha256sum --check --quiet --status; then
    echo "web.sh: $erfa_archive is not ERFA 2.0.0 (its SHA-256 differs): removed, run again" >&2
    rm -f "$erfa_archive"
    exit 1
  fi
  tar -xzf "$erfa_archive" -C build-web erfa-2.0.0/src erfa-2.0.0/LICENSE
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DGALILEAN_WERROR="${GALILEAN_WERROR:-OFF}" \
  -DGALILEAN_WEB_TESTS="${GALILEAN_WEB_TESTS:-OFF}" -DGALILEAN_ERFA_SOURCE="$PWD/$erfa_source" >/dev/null
cmake --build build-web -j"${GALILEAN_JOBS:-$(nproc)}"
size() { stat -c %s "build-web/site/$1"; }
echo "Built build-web/site/ (galilean.wasm $(size galilean.wasm) bytes, galilean.js $(size galilean.js) bytes;" \
  "almanac.wasm $(size almanac.wasm) bytes, almanac.js $(size almanac.js) bytes)"

if [ "$serve" -eq 1 ]; then
  echo "Serving Galilean on http://127.0.0.1:8000/ (Ctrl+C stops)"
  exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build-web/site
fi
