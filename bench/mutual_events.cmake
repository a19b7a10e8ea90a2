# The moons' mutual events: the 2026-27 season's search, and the season of
# every kind galilean-events lists.
add_executable(mutual_events_bench ${CMAKE_CURRENT_SOURCE_DIR}/mutual_events_bench.cpp)
target_link_libraries(mutual_events_bench PRIVATE galilean_events_tools benchmark::benchmark_main)
# A short run under CTest shows the benchmark still runs; its figures are read from a full run.
add_test(NAME mutual_events_bench COMMAND mutual_events_bench --benchmark_min_time=0.01)
set_tests_properties(mutual_events_bench PROPERTIES LABELS bench TIMEOUT 120)
