# The mutual events of the moons: the geometry and photometry of two moons,
# the season's search, published predictions (almanac/mutual/published_events.txt)
# and astronomy-engine's events (almanac/mutual/data, made by almanac/mutual/reference).
galilean_test(almanac_mutual_tests
  SOURCES modern_ephemeris_mutual_photometry_test.cpp modern_ephemeris_mutual_geometry_test.cpp almanac_mutual_search_test.cpp almanac_mutual_published_test.cpp almanac_mutual_reference_test.cpp
  LIBS galilean_mutual_events)
target_compile_definitions(almanac_mutual_tests PRIVATE GALILEAN_MUTUAL_DATA="${CMAKE_CURRENT_SOURCE_DIR}/almanac/mutual")
