# The layers of src/ are checked by the build (cmake/layers.cmake): a fixture
# project of two layers shows that an include or a link running up the order,
# and a library naming src/ itself, each fail where they should.
add_test(NAME layering_refuses_upward
         COMMAND ${CMAKE_COMMAND} -DGALILEAN_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -DSCRATCH=${CMAKE_CURRENT_BINARY_DIR}/layering-scratch -DCXX=${CMAKE_CXX_COMPILER}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/layering_test.cmake)
set_tests_properties(layering_refuses_upward PROPERTIES TIMEOUT 300)
