# The modern ephemeris: time scales, orientation, the moons' series, the
# geometry of the phenomena, the cache, and agreement with astronomy-engine
# (reference figures in modern_ephemeris/data, made by modern_ephemeris/reference).
galilean_test(modern_ephemeris_tests
  SOURCES modern_ephemeris_time_scales_test.cpp modern_ephemeris_orientation_test.cpp modern_ephemeris_moons_test.cpp modern_ephemeris_geometry_test.cpp modern_ephemeris_cache_test.cpp modern_ephemeris_reference_test.cpp
  LIBS galilean_modern_ephemeris)
target_compile_definitions(modern_ephemeris_tests PRIVATE
  GALILEAN_MODERN_REFERENCE="${CMAKE_CURRENT_SOURCE_DIR}/modern_ephemeris/data")
