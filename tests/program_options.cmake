# The window program's command line (--help, --version, a bad argument),
# checked by running the built program without a display.
if(TARGET galilean)
  add_test(NAME program_options
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/program_options/program_options_test.sh
                   $<TARGET_FILE:galilean> ${PROJECT_VERSION})
  set_tests_properties(program_options PROPERTIES TIMEOUT 60)
endif()
