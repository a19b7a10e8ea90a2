# Calendar and time, and the start dialogue that uses them.
galilean_test(calendar_clock_numbers_test SOURCES calendar_clock_numbers_test.cpp LIBS galilean_calendar)
galilean_test(calendar_julian_day_test SOURCES calendar_julian_day_test.cpp LIBS galilean_calendar)
galilean_test(calendar_utc_clock_test SOURCES calendar_utc_clock_test.cpp LIBS galilean_calendar)
galilean_test(control_dialogue_test SOURCES control_dialogue_test.cpp LIBS galilean_control)
