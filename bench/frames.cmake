# The animation's two kinds of frame on the headless console, and the pieces
# they are made of, so a slow frame shows where its time goes.
add_executable(frames_bench ${CMAKE_CURRENT_SOURCE_DIR}/frames_bench.cpp)
target_link_libraries(frames_bench PRIVATE galilean_headless_backend galilean_control benchmark::benchmark_main)
target_include_directories(frames_bench PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
# A short run under CTest shows the benchmark still runs; its figures are
# read from a full run, never checked here.
add_test(NAME frames_bench COMMAND frames_bench --benchmark_min_time=0.01)
set_tests_properties(frames_bench PROPERTIES LABELS bench TIMEOUT 120)
