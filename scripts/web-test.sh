#!/usr/bin/env bash
# The web edition's tests: builds the site and the core's unit tests for
# Node (scripts/web.sh --no-serve, a test build of the site: with the page's
# test hooks) and runs those with CTest; builds galilean-headless and
# galilean-events (in build/, for the expected pictures and events), installs
# the browser tests' npm packages from their lock file, and runs the browser
# tests (tests/web/run.js and tests/web/*_test.js) in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
# Chromium and npm for the browser tests, and what build/ needs.
bash scripts/install-deps.sh test

GALILEAN_WERROR=ON GALILEAN_WEB_TESTS=ON bash scripts/web.sh --no-serve
ctest --test-dir build-web --output-on-failure -j"${GALILEAN_JOBS:-$(nproc)}"

if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGALILEAN_WERROR=ON >/dev/null
fi
cmake --build build --target galilean-headless galilean-events -j"${GALILEAN_JOBS:-$(nproc)}"

cd tests/web
npm ci --no-audit --no-fund --loglevel=error
# galilean-events reads the user's kept settings: an empty folder of the
# tests' own stands for the user's, so no developer's own change a result.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
XDG_CONFIG_HOME=$settings GALILEAN_SITE=../../build-web/site GALILEAN_HEADLESS=../../build/tools/headless/galilean-headless \
  GALILEAN_EVENTS=../../build/tools/events/galilean-events \
  node --test run.js *_test.js
