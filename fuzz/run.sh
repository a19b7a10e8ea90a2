#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the program's libraries under
# AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs each
# from its committed corpus for a fixed time through CTest (label "fuzz").
#   fuzz/run.sh            every target, 60 seconds each
#   FUZZ_SECONDS=10 fuzz/run.sh
# Any crash, sanitizer report or failed check fails the run; the input that
# caused it is left in build-fuzz/fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-$(nproc)}
# The preset "fuzz" of fuzz/CMakePresets.json: clang, RelWithDebInfo, the
# targets to build and the tests to run; build and test presets are read from
# the current folder.
cmake -S fuzz --preset fuzz -DGALILEAN_FUZZ_SECONDS="$seconds" >/dev/null
cd fuzz
cmake --build --preset fuzz -j"$jobs"
ctest --preset fuzz -j"$jobs"
