# galilean-headless: its script parser, driver and output files, and whole
# sessions replayed through the built program.
galilean_test(sessions_script_test SOURCES sessions_script_test.cpp LIBS galilean_headless_tools)
galilean_test(sessions_output_test SOURCES sessions_output_test.cpp LIBS galilean_headless_tools galilean_control)
target_compile_definitions(sessions_output_test PRIVATE GALILEAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
galilean_test(sessions_driver_test SOURCES sessions_driver_test.cpp LIBS galilean_headless_tools galilean_control)

# Whole sessions through the built galilean-headless.
galilean_test(sessions_replay_test SOURCES sessions_replay_test.cpp LIBS galilean_headless_tools)
add_dependencies(sessions_replay_test galilean-headless)
target_compile_definitions(sessions_replay_test PRIVATE
  GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
  GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")
galilean_test(sessions_wide_numbers_test SOURCES sessions_wide_numbers_test.cpp LIBS galilean_headless_tools)
add_dependencies(sessions_wide_numbers_test galilean-headless)
target_compile_definitions(sessions_wide_numbers_test PRIVATE
  GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
  GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")
galilean_test(sessions_mirror_test SOURCES sessions_mirror_test.cpp LIBS galilean_headless_tools)
add_dependencies(sessions_mirror_test galilean-headless)
target_compile_definitions(sessions_mirror_test PRIVATE
  GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
  GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")
galilean_test(sessions_bad_input_test SOURCES sessions_bad_input_test.cpp LIBS galilean_headless_tools)
add_dependencies(sessions_bad_input_test galilean-headless)
target_compile_definitions(sessions_bad_input_test PRIVATE
  GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
  GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")

# Hardening: output files that are links, devices or pipes.
galilean_test(sessions_output_targets_test SOURCES sessions_output_targets_test.cpp LIBS galilean_headless_tools)
galilean_test(sessions_hardening_test SOURCES sessions_hardening_test.cpp LIBS galilean_headless_tools)
add_dependencies(sessions_hardening_test galilean-headless)
target_compile_definitions(sessions_hardening_test PRIVATE
  GALILEAN_HEADLESS_PROGRAM="$<TARGET_FILE:galilean-headless>"
  GALILEAN_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions")
