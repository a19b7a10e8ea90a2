# Robustness: no allocation while animating, extreme sessions, and a long
# seeded soak of random keystrokes.
galilean_test(robustness_allocation_test SOURCES robustness_allocation_test.cpp LIBS galilean_control)
# Exported symbols, so the call stacks of an allocation print with names.
target_link_options(robustness_allocation_test PRIVATE -rdynamic)
