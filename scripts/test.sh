#!/usr/bin/env bash
# Installs what is missing and builds the program with warnings as errors in
# these builds, each with its tests:
#   build-asan            Debug under AddressSanitizer + UndefinedBehaviorSanitizer, every test
#   build-fuzz            the libFuzzer targets (clang), a minute each
#   build-release         Release with GCC, the tests but the real window, then the
#                         install and Debian package check (scripts/package-check.sh)
#   build-release-clang   Release with clang, the tests but the real window
#   build-web             the web edition (Emscripten): the core's unit tests under Node and
#                         the browser tests in Chromium (scripts/web-test.sh)
#   build                 RelWithDebInfo, every test; CTest's summary of it comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGALILEAN_WERROR=ON -DGALILEAN_SANITIZE=ON -DGALILEAN_BENCH=OFF \
  -DGALILEAN_WINDOW_LOG=ON >/dev/null
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan --output-on-failure -j"$jobs"

# The libFuzzer targets (clang), each for a fixed time from its corpus.
FUZZ_SECONDS=60 bash fuzz/run.sh

# A build of only the programs needs neither GoogleTest nor Google Benchmark:
# it configures with both hidden from CMake.
cmake -S . -B build-programs --no-warn-unused-cli -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null

# The optimised program users build, with both compilers. The real-window
# tests run in the last build only (they take half a minute of Xvfb each time).
for compiler in g++ clang++; do
  dir=build-release
  [ "$compiler" = clang++ ] && dir=build-release-clang
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" -DGALILEAN_WERROR=ON >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" -LE window
done
bash scripts/package-check.sh build-release

# The web edition, its unit tests under Node and its sessions in Chromium.
bash scripts/web-test.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGALILEAN_WERROR=ON -DGALILEAN_WINDOW_LOG=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
