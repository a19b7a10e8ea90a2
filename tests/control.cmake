# Program control: start-up, configuration, the animation cycle, the eyepiece
# view, and long hostile key sessions.
foreach(name start_up configuration animation eyepiece eyepiece_long_names robustness frame_allocation record_steps
             real_time commands)
  galilean_test(control_${name}_test SOURCES control_${name}_test.cpp LIBS galilean_control)
endforeach()
target_sources(control_frame_allocation_test PRIVATE allocation_counter.cpp)
target_compile_definitions(control_commands_test PRIVATE GALILEAN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# How long the picture of frames that follow the clock holds (the state dump
# shows that looking ahead leaves the record alone).
galilean_test(control_picture_hold_test SOURCES control_picture_hold_test.cpp LIBS galilean_control galilean_headless_tools)
