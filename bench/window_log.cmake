# galilean-window-log, the measurement build: the window program with the
# measurement log that GALILEAN_WINDOW_LOG names (window/window_log.h), for
# bench/window_perf.sh and the real-window tests (tests/window.cmake). Its
# galilean_window_log (src/window/window_log_file.cpp) provides the hooks that
# the shipped program takes from galilean_window_log_off; it stands on the link
# line before the window backend, so the linker takes its hooks first. Never
# installed; configure with -DGALILEAN_WINDOW_LOG=ON to build it.
add_executable(galilean-window-log ${PROJECT_SOURCE_DIR}/src/main.cpp)
target_link_libraries(galilean-window-log PRIVATE galilean_window_log galilean_window_backend galilean_control
                      galilean_launch galilean_version)
set_target_properties(galilean-window-log PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
