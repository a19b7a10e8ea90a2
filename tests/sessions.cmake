# galilean-headless: its script parser, driver and output files, and whole
# sessions replayed through the built program.
galilean_test(sessions_script_test SOURCES sessions_script_test.cpp LIBS galilean_headless_tools)
galilean_test(sessions_output_test SOURCES sessions_output_test.cpp LIBS galilean_headless_tools galilean_control)
galilean_test(sessions_driver_test SOURCES sessions_driver_test.cpp LIBS galilean_headless_tools galilean_control)

# galilean_session_test(NAME): NAME.cpp, whose tests run the built
# galilean-headless on scripts (sessions_support.h).
function(galilean_session_test name)
  galilean_test(${name} SOURCES ${name}.cpp LIBS galilean_headless_tools)
  add_dependencies(${name} galilean-headless)
  target_compile_definitions(${name} PRIVATE
    GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
    GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")
endfunction()

# Whole sessions through the built galilean-headless.
galilean_session_test(sessions_replay_test)
galilean_session_test(sessions_wide_numbers_test)
galilean_session_test(sessions_mirror_test)
galilean_session_test(sessions_bad_input_test)
galilean_session_test(sessions_live_test)

# Hardening: output files that are links, devices or pipes.
galilean_test(sessions_output_targets_test SOURCES sessions_output_targets_test.cpp LIBS galilean_headless_tools)
galilean_session_test(sessions_hardening_test)
