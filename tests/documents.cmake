# The documents: every relative link of the README, CONTRIBUTING,
# ARCHITECTURE and docs/ finds its file, and an anchor its heading.
find_program(GALILEAN_PYTHON3 NAMES python3)
if(GALILEAN_PYTHON3)
  add_test(NAME document_links
           COMMAND ${GALILEAN_PYTHON3} ${CMAKE_CURRENT_SOURCE_DIR}/documents/check_links.py ${PROJECT_SOURCE_DIR})
  set_tests_properties(document_links PROPERTIES TIMEOUT 60)
endif()
