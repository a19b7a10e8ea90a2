#!/usr/bin/env bash
# Installs what is missing and builds the program with warnings as errors in
# these builds, each with its tests, by the presets of CMakePresets.json
# (fuzz/CMakePresets.json for the fuzzing build):
#   build-asan            asan: Debug under AddressSanitizer + UndefinedBehaviorSanitizer, every test
#   build-fuzz            fuzz: the libFuzzer targets (clang), a minute each
#   build-programs        programs: only configured, with GoogleTest and Google Benchmark hidden
#   build-no-benchmark    no-benchmark: only configured, with Google Benchmark hidden
#   build-release         release: Release with GCC, the tests but the real window, then the
#                         install and Debian package check (scripts/package-check.sh)
#   build-release-clang   release-clang: Release with clang, the tests but the real window
#   build-web             the web edition (Emscripten): the core's unit tests under Node and
#                         the browser tests in Chromium (scripts/web-test.sh)
#   build                 relwithdebinfo: RelWithDebInfo, every test; CTest's summary of it comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

# run_preset NAME: configures, builds and tests by the presets NAME (the
# folder, build type, compiler and options, and the tests that run).
run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j"$jobs"
  ctest --preset "$1" -j"$jobs"
}

run_preset asan

# The libFuzzer targets (clang), each for a fixed time from its corpus.
FUZZ_SECONDS=60 bash fuzz/run.sh

# A build of only the programs needs neither GoogleTest nor Google Benchmark:
# it configures with both hidden from CMake. The tests without Google
# Benchmark configure too, and say that the benchmarks are left out.
cmake --preset programs --no-warn-unused-cli >/dev/null
configured=$(cmake --preset no-benchmark --no-warn-unused-cli)
grep -q "Google Benchmark not found: the benchmarks are not built" <<<"$configured" || {
  echo "test.sh: configuring without Google Benchmark did not say the benchmarks are left out" >&2
  exit 1
}

# The optimised program users build, with both compilers. The real-window
# tests run in the last build only (they take half a minute of Xvfb each time).
run_preset release
run_preset release-clang
bash scripts/package-check.sh build-release

# The web edition, its unit tests under Node and its sessions in Chromium.
bash scripts/web-test.sh

run_preset relwithdebinfo
