# Robustness: no allocation while animating, extreme sessions, and a long
# seeded soak of random keystrokes.
galilean_test(robustness_allocation_test SOURCES robustness_allocation_test.cpp allocation_counter.cpp LIBS galilean_control)
galilean_test(robustness_extremes_test SOURCES robustness_extremes_test.cpp LIBS galilean_control)
# Exported symbols, so the call stacks of an allocation print with names.
target_link_options(robustness_allocation_test PRIVATE -rdynamic)

# The soak: a million frames of seeded random keystrokes in the sanitizer
# build, where it runs under AddressSanitizer and UndefinedBehaviorSanitizer;
# a shorter run in other builds, so that CI runs the long one once.
if(GALILEAN_SANITIZE)
  set(soak_frames 1000000)
else()
  set(soak_frames 100000)
endif()
add_executable(robustness_soak_test robustness_soak_test.cpp)
target_link_libraries(robustness_soak_test PRIVATE galilean_headless_backend galilean_control GTest::gtest GTest::gtest_main)
target_include_directories(robustness_soak_test PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(robustness_soak_test PRIVATE GALILEAN_SOAK_DEFAULT_FRAMES=${soak_frames})
add_test(NAME robustness_soak COMMAND robustness_soak_test)
set_tests_properties(robustness_soak PROPERTIES LABELS soak TIMEOUT 900)
