# The user's folder of configuration files: where it is, its making from the
# sample files, and the note a missing file gives.
galilean_test(configuration_user_folder_test SOURCES configuration_user_folder_test.cpp LIBS galilean_configuration)
# --user as installed, in an empty home, with the programs copied beside
# sample files laid out as cmake --install lays them out.
add_test(NAME installed_user_folder
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/user_folder/installed_user_folder_test.sh
                 $<TARGET_FILE:galilean-events> $<TARGET_FILE:galilean-headless> ${PROJECT_SOURCE_DIR}/sample)
set_tests_properties(installed_user_folder PROPERTIES TIMEOUT 120)
