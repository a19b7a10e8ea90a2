# The web edition, built with Emscripten (emcmake cmake -S . -B build-web):
# the program's libraries and the browser backend compiled to WebAssembly,
# and the page around them, into build-web/site/ (index.html), a static
# folder any web server can serve. No libpng, no SDL, no tests: the browser
# tests (tests/web/) drive the built site in Chromium.
set(GALILEAN_WINDOW OFF)

# Emscripten's C++ library lacks the floating-point to_chars and from_chars.
target_compile_options(galilean_options INTERFACE
  -include ${PROJECT_SOURCE_DIR}/src/console/browser_charconv.h)

add_subdirectory(src/console)
add_subdirectory(src/calendar)
add_subdirectory(src/ephemeris)
add_subdirectory(src/satellites)
add_subdirectory(src/display)
add_subdirectory(src/control)

set(GALILEAN_SITE ${CMAKE_BINARY_DIR}/site)

add_executable(galilean-web src/main.cpp src/console/browser_backend.cpp)
target_link_libraries(galilean-web PRIVATE galilean_control galilean_console)
set_target_properties(galilean-web PROPERTIES
  OUTPUT_NAME galilean
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${GALILEAN_SITE})
# Asyncify lets the program's key waits and frame pacing hand the main thread
# back to the browser without restructuring its loops. The memory is fixed:
# the program allocates almost nothing once it runs.
target_compile_options(galilean-web PRIVATE -Oz)
target_link_options(galilean-web PRIVATE
  -Oz
  -sASYNCIFY
  -sENVIRONMENT=web
  -sINITIAL_MEMORY=16MB
  -sTOTAL_STACK=1MB
  -sASYNCIFY_STACK_SIZE=16384
  -sEXIT_RUNTIME=0
  -sFILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")

# The page and the sample configuration files go beside the program.
file(GLOB GALILEAN_WEB_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*)
set(GALILEAN_SAMPLE_FILES
  ${PROJECT_SOURCE_DIR}/sample/EYEPIECE.TXT
  ${PROJECT_SOURCE_DIR}/sample/OBJFL.TXT
  ${PROJECT_SOURCE_DIR}/sample/GRS.TXT)
add_custom_command(
  OUTPUT ${GALILEAN_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GALILEAN_SITE}/sample
  COMMAND ${CMAKE_COMMAND} -E copy ${GALILEAN_WEB_FILES} ${GALILEAN_SITE}/
  COMMAND ${CMAKE_COMMAND} -E copy ${GALILEAN_SAMPLE_FILES} ${GALILEAN_SITE}/sample/
  DEPENDS ${GALILEAN_WEB_FILES} ${GALILEAN_SAMPLE_FILES}
  COMMENT "Copying the page and the sample files into the site")
add_custom_target(galilean-site ALL DEPENDS ${GALILEAN_SITE}/index.html)
