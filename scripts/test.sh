#!/usr/bin/env bash
# Installs what is missing, builds the program twice (a normal build with
# warnings as errors, and one under AddressSanitizer + UndefinedBehaviorSanitizer)
# and runs every test of both; CTest's summary of the normal build comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGALILEAN_WERROR=ON -DGALILEAN_SANITIZE=ON -DGALILEAN_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The libFuzzer targets (clang), each for a fixed time from its corpus.
FUZZ_SECONDS=60 bash fuzz/run.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGALILEAN_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
