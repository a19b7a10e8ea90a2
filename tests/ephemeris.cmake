# The vector toolkit, the orbits of the Earth and Jupiter, Jupiter's apparent place.
galilean_test(ephemeris_tests
  SOURCES ephemeris_vector_toolkit_test.cpp ephemeris_orbits_test.cpp ephemeris_jupiter_place_test.cpp
          ephemeris_bad_input_test.cpp
  LIBS galilean_ephemeris)
