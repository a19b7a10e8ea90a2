# The modern ephemeris: per-instant costs, cached and in full, and a year's
# and a century's evaluations.
add_executable(modern_ephemeris_bench ${CMAKE_CURRENT_SOURCE_DIR}/modern_ephemeris_bench.cpp)
target_link_libraries(modern_ephemeris_bench PRIVATE galilean_modern_ephemeris benchmark::benchmark_main)
# A short run under CTest shows the benchmark still runs; its figures are read from a full run.
add_test(NAME modern_ephemeris_bench COMMAND modern_ephemeris_bench --benchmark_min_time=0.01 --benchmark_filter=Cached)
set_tests_properties(modern_ephemeris_bench PROPERTIES LABELS bench TIMEOUT 120)
