# galilean-window-log, the measurement build: the window program with the
# measurement log that GALILEAN_WINDOW_LOG names (console/window_log.h), for
# bench/window_perf.sh and the real-window tests (tests/window.cmake). Its
# window_log.cpp provides the hooks that the shipped program takes from
# galilean_window_log_off. Never installed; configure with
# -DGALILEAN_WINDOW_LOG=ON to build it.
add_executable(galilean-window-log ${PROJECT_SOURCE_DIR}/src/main.cpp ${CMAKE_CURRENT_LIST_DIR}/window_log.cpp)
target_link_libraries(galilean-window-log PRIVATE galilean_console_window galilean_control galilean_launch galilean_version)
set_target_properties(galilean-window-log PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
