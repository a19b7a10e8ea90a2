# The pure text parts of the console: number text, typed lines, file fields.
galilean_test(console_text_number_test SOURCES console_text_number_test.cpp LIBS galilean_text)
galilean_test(console_text_typed_line_test SOURCES console_text_typed_line_test.cpp LIBS galilean_console)
galilean_test(console_text_fields_test SOURCES console_text_fields_test.cpp LIBS galilean_console)
galilean_test(console_text_files_test SOURCES console_text_files_test.cpp LIBS galilean_console)
galilean_test(console_text_allocation_test SOURCES console_text_allocation_test.cpp allocation_counter.cpp LIBS galilean_console)
