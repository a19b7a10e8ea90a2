# The console core: surface, drawing, keyboard, typed lines, ending, headless backend.
galilean_test(console_surface_test SOURCES console_surface_test.cpp LIBS galilean_console)
galilean_test(console_drawing_test SOURCES console_drawing_test.cpp LIBS galilean_console)
galilean_test(console_keyboard_test SOURCES console_keyboard_test.cpp LIBS galilean_console)
galilean_test(console_read_numbers_test SOURCES console_read_numbers_test.cpp LIBS galilean_console)
galilean_test(console_ending_test SOURCES console_ending_test.cpp LIBS galilean_console)
