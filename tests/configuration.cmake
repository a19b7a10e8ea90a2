# The user's folder of configuration files: where it is, its making from the
# sample files, and the note a missing file gives.
galilean_test(configuration_user_folder_test SOURCES configuration_user_folder_test.cpp LIBS galilean_configuration)
