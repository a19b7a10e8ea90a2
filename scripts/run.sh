#!/usr/bin/env bash
# Installs what is missing, builds Galilean and starts it in sample/, where
# the three configuration files are.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target galilean
cd sample
exec ../build/galilean
