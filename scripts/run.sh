#!/usr/bin/env bash
# Installs what the window program needs when it is missing (the compiler,
# CMake, make, pkg-config, SDL2, libpng and ERFA: scripts/install-deps.sh
# run), builds the window program alone in Release into build-run/, and
# starts Galilean in sample/, where the three configuration files are. Safe
# to run again: it installs nothing that is there and builds only what
# changed. The tests and the web edition have scripts of their own
# (scripts/test.sh, scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-run -j"$(nproc)" --target galilean
cd sample
exec ../build-run/galilean
