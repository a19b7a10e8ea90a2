# The almanac: its searches on a theory of another geometry, the visibility
# formulas, agreement with the animation's own frames (which the tests run
# through the program's control) and worked cases, the modern theory against
# the sky, and galilean-events itself (formats, bad input, iCalendar).
galilean_test(almanac_tests
  SOURCES almanac_theory_test.cpp almanac_visibility_test.cpp
  LIBS galilean_almanac)
galilean_test(almanac_animation_tests
  SOURCES almanac_agreement_test.cpp almanac_worked_cases_test.cpp
  LIBS galilean_almanac galilean_control)
# The modern theory: its cache against the full computation, and its
# tables against astronomy-engine's edges of whole years and against published
# times (reference figures in almanac/accuracy/data and almanac/published,
# each with its provenance).
galilean_test(almanac_modern_tests
  SOURCES almanac_modern_test.cpp almanac_accuracy_test.cpp almanac_published_test.cpp
  LIBS galilean_almanac_modern galilean_calendar)
target_compile_definitions(almanac_modern_tests PRIVATE GALILEAN_ALMANAC_DATA="${CMAKE_CURRENT_SOURCE_DIR}/almanac")
galilean_test(almanac_events_tool_test
  SOURCES almanac_events_tool_test.cpp almanac_events_options_test.cpp almanac_events_limits_test.cpp
          almanac_events_planning_test.cpp almanac_events_settings_test.cpp almanac_events_span_test.cpp
          almanac_events_zones_test.cpp
  LIBS galilean_events_tools)
target_compile_definitions(almanac_events_tool_test PRIVATE
  GALILEAN_EVENTS_PROGRAM="$<TARGET_FILE:galilean-events>")
add_dependencies(almanac_events_tool_test galilean-events)

# The iCalendar output read back by a real parser (python3-icalendar). The
# system's python3 first: Debian's packages install their modules for it,
# whatever other python3 stands earlier on the PATH.
find_program(GALILEAN_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(GALILEAN_PYTHON3 NAMES python3)
if(GALILEAN_PYTHON3)
  add_test(NAME almanac_ics_parses
           COMMAND ${GALILEAN_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/almanac/check_ics.py
                   $<TARGET_FILE:galilean-events> ${PROJECT_SOURCE_DIR}/sample)
  # A scratch user's folder, so that no developer's kept settings change the table.
  set_tests_properties(almanac_ics_parses PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT
                       "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/ics-user;HOME=${CMAKE_CURRENT_BINARY_DIR}/ics-user")
endif()
