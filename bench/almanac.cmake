# The almanac's event search: a year and a century from each theory, and a
# year by minute frames.
add_executable(almanac_bench ${CMAKE_CURRENT_SOURCE_DIR}/almanac_bench.cpp)
target_link_libraries(almanac_bench PRIVATE galilean_almanac_modern benchmark::benchmark_main)
# A short run under CTest shows the benchmark still runs; its figures are
# read from a full run, never checked here.
add_test(NAME almanac_bench COMMAND almanac_bench --benchmark_min_time=0.01 --benchmark_filter=table/year)
set_tests_properties(almanac_bench PROPERTIES LABELS bench TIMEOUT 120)
