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
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGALILEAN_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_text_fields fuzz_configuration fuzz_typed_line \
  fuzz_number_text fuzz_read_numbers
ctest --test-dir build-fuzz -L fuzz --output-on-failure -j"$jobs"
