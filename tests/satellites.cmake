# The satellite theory and the phenomenon states.
galilean_test(satellites_tests
  SOURCES satellites_positions_test.cpp satellites_phenomena_test.cpp satellites_bad_input_test.cpp
  LIBS galilean_satellites)
# Its own program: it counts every operator new.
galilean_test(satellites_no_allocation_test SOURCES satellites_no_allocation_test.cpp allocation_counter.cpp LIBS galilean_satellites)
