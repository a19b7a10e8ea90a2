# The still picture, the dots and the text rows around the picture.
galilean_test(display_picture_test SOURCES display_picture_test.cpp LIBS galilean_display galilean_control)
galilean_test(display_dots_test SOURCES display_dots_test.cpp LIBS galilean_display galilean_control)
galilean_test(display_status_test SOURCES display_status_test.cpp LIBS galilean_display galilean_control)
galilean_test(display_frame_path_test SOURCES display_frame_path_test.cpp allocation_counter.cpp LIBS galilean_display galilean_control)
