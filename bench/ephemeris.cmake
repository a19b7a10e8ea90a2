# The per-frame satellite work and the ephemeris update.
add_executable(ephemeris_bench ${CMAKE_CURRENT_SOURCE_DIR}/ephemeris_bench.cpp)
target_link_libraries(ephemeris_bench PRIVATE galilean_satellites benchmark::benchmark_main)
