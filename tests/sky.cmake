# One instant's sky: the program's own theory as the animation runs it, and
# the modern theory against astronomy-engine's moons and shadows (reference
# figures in sky/data, made by modern_ephemeris/reference/make_sky_reference.js),
# the almanac's edges, Red Spot transits and mutual events.
galilean_test(sky_tests SOURCES sky_design_test.cpp sky_modern_test.cpp
  LIBS galilean_sky galilean_almanac_modern galilean_mutual_events)
target_compile_definitions(sky_tests PRIVATE GALILEAN_SKY_DATA="${CMAKE_CURRENT_SOURCE_DIR}/sky/data")
