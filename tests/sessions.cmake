# galilean-headless: its script parser, driver and output files, and whole
# sessions replayed through the built program.
galilean_test(sessions_script_test SOURCES sessions_script_test.cpp LIBS galilean_headless_tools)
galilean_test(sessions_output_test SOURCES sessions_output_test.cpp LIBS galilean_headless_tools galilean_state)
target_compile_definitions(sessions_output_test PRIVATE GALILEAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
galilean_test(sessions_driver_test SOURCES sessions_driver_test.cpp LIBS galilean_headless_tools galilean_state)
