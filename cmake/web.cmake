# The web edition, built with Emscripten (emcmake cmake -S . -B build-web),
# included by the top CMakeLists.txt after the libraries: the program with
# the browser backend compiled to WebAssembly, and the page around it, into
# build-web/site/ (index.html), a static folder any web server can serve.
# The browser tests (tests/web/) drive the built site in Chromium.

set(GALILEAN_SITE ${CMAKE_BINARY_DIR}/site)

add_executable(galilean-web src/main.cpp)
target_link_libraries(galilean-web PRIVATE galilean_browser_backend galilean_control galilean_launch galilean_console
  galilean_version)
set_target_properties(galilean-web PROPERTIES
  OUTPUT_NAME galilean
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${GALILEAN_SITE})
# Asyncify lets the program's key waits and frame pacing hand the main thread
# back to the browser without restructuring its loops. No wait is reached
# through a call by pointer (the program has no virtual functions, and the
# browser backend's hooks are direct calls), so only the functions on a
# direct path to a wait are instrumented: without this the module was 31 KB
# larger (8 KB gzip-compressed). The memory is fixed: the program allocates almost nothing once it
# runs. The module is an ES module whose default export, createGalilean,
# starts one run of the program (the page starts a new one for a restart);
# it puts nothing on the window. Like every library of the web build
# (CMakeLists.txt), it is compiled for size (-Oz).
target_link_options(galilean-web PRIVATE
  -Oz
  -sASYNCIFY
  -sASYNCIFY_IGNORE_INDIRECT=1
  -sENVIRONMENT=web
  -sMODULARIZE=1
  -sEXPORT_ES6=1
  -sEXPORT_NAME=createGalilean
  -sINITIAL_MEMORY=16MB
  -sTOTAL_STACK=1MB
  -sASYNCIFY_STACK_SIZE=16384
  -sEXIT_RUNTIME=0
  -sFILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")

# The almanac: galilean-events' search (its library, on the modern theory
# with ERFA compiled from its sources) in a module of its own, which the
# page loads when its events panel first opens. It waits for nothing, so it
# needs no Asyncify, and the program's module, which the first dialogue row
# waits for, stays as it was. It reads no files (the page hands it the text
# of GRS.TXT), so it goes without Emscripten's file system, and with its
# smaller allocator. Its memory grows with a long list.
add_subdirectory(${PROJECT_SOURCE_DIR}/tools/events ${CMAKE_BINARY_DIR}/tools/events)
add_executable(galilean-almanac-web $<TARGET_OBJECTS:galilean_browser_almanac>)
target_link_libraries(galilean-almanac-web PRIVATE galilean_headless_backend galilean_events_tools)
set_target_properties(galilean-almanac-web PROPERTIES
  OUTPUT_NAME almanac
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${GALILEAN_SITE})
target_link_options(galilean-almanac-web PRIVATE
  -Oz
  -sENVIRONMENT=web
  -sMODULARIZE=1
  -sEXPORT_ES6=1
  -sEXPORT_NAME=createAlmanac
  -sALLOW_MEMORY_GROWTH=1
  -sFILESYSTEM=0
  -sMALLOC=emmalloc
  "-sEXPORTED_FUNCTIONS=['_main','_galileanEvents','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','lengthBytesUTF8','stringToUTF8']")

option(GALILEAN_WEB_TESTS "Build the unit tests for Node with the web edition, and the page's test hooks" OFF)

# The page, its scripts (without their comment lines), its icons, the
# sample configuration files and ERFA's licence (the almanac holds ERFA's
# code) go beside the program; the test hooks
# (web/test_hooks.js) only into test builds. Last, the service worker gets
# the list of all the site's files.
set(GALILEAN_WEB ${PROJECT_SOURCE_DIR}/web)
set(GALILEAN_WEB_NAMES index.html style.css manifest.webmanifest)
set(GALILEAN_SCRIPT_NAMES main.js host.js keys.js screen_view.js night_colours.js screen_state.js screen_fit.js
  controls.js hints.js now_driver.js instant_text.js storage.js configuration.js confirm.js offline.js
  program_code.js events_panel.js almanac_client.js launch.js picture_marks.js marks_overlay.js readout.js)
set(GALILEAN_ICON_NAMES icon.svg icon-192.png icon-512.png)
set(GALILEAN_SAMPLE_NAMES EYEPIECE.TXT OBJFL.TXT GRS.TXT)
set(hooks_command ${CMAKE_COMMAND} -E rm -f ${GALILEAN_SITE}/test_hooks.js)
if(GALILEAN_WEB_TESTS)
  list(APPEND GALILEAN_SCRIPT_NAMES test_hooks.js)
  set(hooks_command ${CMAKE_COMMAND} -E true)
endif()
list(TRANSFORM GALILEAN_WEB_NAMES PREPEND ${GALILEAN_WEB}/ OUTPUT_VARIABLE web_sources)
list(TRANSFORM GALILEAN_SCRIPT_NAMES PREPEND ${GALILEAN_WEB}/ OUTPUT_VARIABLE script_sources)
list(TRANSFORM GALILEAN_ICON_NAMES PREPEND ${GALILEAN_WEB}/icons/ OUTPUT_VARIABLE icon_sources)
list(TRANSFORM GALILEAN_SAMPLE_NAMES PREPEND ${PROJECT_SOURCE_DIR}/sample/ OUTPUT_VARIABLE sample_sources)
set(site_names ${GALILEAN_WEB_NAMES} ${GALILEAN_SCRIPT_NAMES} galilean.js galilean.wasm almanac.js almanac.wasm
  erfa-LICENSE.txt)
foreach(name ${GALILEAN_ICON_NAMES})
  list(APPEND site_names icons/${name})
endforeach()
foreach(name ${GALILEAN_SAMPLE_NAMES})
  list(APPEND site_names sample/${name})
endforeach()
add_custom_command(
  OUTPUT ${GALILEAN_SITE}/index.html ${GALILEAN_SITE}/sw.js
  COMMAND ${CMAKE_COMMAND} -E make_directory ${GALILEAN_SITE}/sample ${GALILEAN_SITE}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${web_sources} ${GALILEAN_SITE}/
  COMMAND ${CMAKE_COMMAND} "-DSCRIPTS=${script_sources}" -DDESTINATION=${GALILEAN_SITE}
          -P ${PROJECT_SOURCE_DIR}/cmake/web_page_scripts.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${icon_sources} ${GALILEAN_SITE}/icons/
  COMMAND ${CMAKE_COMMAND} -E copy ${sample_sources} ${GALILEAN_SITE}/sample/
  COMMAND ${CMAKE_COMMAND} -E copy ${GALILEAN_ERFA_SOURCE}/../LICENSE ${GALILEAN_SITE}/erfa-LICENSE.txt
  COMMAND ${hooks_command}
  COMMAND ${CMAKE_COMMAND} -DSITE=${GALILEAN_SITE} -DTEMPLATE=${GALILEAN_WEB}/service_worker.js
          "-DFILES=${site_names}" -P ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  DEPENDS ${web_sources} ${script_sources} ${icon_sources} ${sample_sources} ${GALILEAN_WEB}/service_worker.js
          ${PROJECT_SOURCE_DIR}/cmake/web_page_scripts.cmake ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
          galilean-web galilean-almanac-web
  COMMENT "Copying the page, its icons and the sample files into the site, and writing its service worker"
  VERBATIM)
add_custom_target(galilean-site ALL DEPENDS ${GALILEAN_SITE}/index.html ${GALILEAN_SITE}/sw.js)

# The core's unit tests also run on the WebAssembly build, under Node, with
# GoogleTest built from Debian's sources: they show that the web edition
# computes, writes and reads every figure exactly as the desktop does (its
# C++ library differs: see text/double_charconv.h). A test file that is not
# there (renamed) stops the configuration.
set(GALILEAN_GTEST_SOURCE /usr/src/googletest/googletest)
find_program(GALILEAN_NODE node)
function(galilean_web_test name)
  cmake_parse_arguments(ARG "" "SKIP" "SOURCES;LIBS" ${ARGN})
  foreach(source ${ARG_SOURCES})
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/tests/${source})
      message(FATAL_ERROR "web_${name}: no test source tests/${source}")
    endif()
    list(APPEND paths ${PROJECT_SOURCE_DIR}/tests/${source})
  endforeach()
  add_executable(web_${name} ${paths})
  target_link_libraries(web_${name} PRIVATE galilean_headless_backend ${ARG_LIBS} galilean_web_gtest)
  target_include_directories(web_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(web_${name} PRIVATE GALILEAN_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  target_link_options(web_${name} PRIVATE
    -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1)
  set(filter)
  if(ARG_SKIP)
    set(filter --gtest_filter=-${ARG_SKIP})
  endif()
  add_test(NAME web_${name} COMMAND ${GALILEAN_NODE} $<TARGET_FILE:web_${name}> ${filter})
endfunction()

if(GALILEAN_WEB_TESTS AND EXISTS ${GALILEAN_GTEST_SOURCE}/src/gtest-all.cc AND GALILEAN_NODE)
  enable_testing()
  add_library(galilean_web_gtest STATIC
    ${GALILEAN_GTEST_SOURCE}/src/gtest-all.cc ${GALILEAN_GTEST_SOURCE}/src/gtest_main.cc)
  target_include_directories(galilean_web_gtest SYSTEM PUBLIC ${GALILEAN_GTEST_SOURCE}/include
                             PRIVATE ${GALILEAN_GTEST_SOURCE})
  target_compile_definitions(galilean_web_gtest PUBLIC GTEST_HAS_PTHREAD=0)

  galilean_web_test(console_text_number SOURCES console_text_number_test.cpp LIBS galilean_console)
  galilean_web_test(console_text_typed_line SOURCES console_text_typed_line_test.cpp LIBS galilean_console)
  galilean_web_test(console_text_fields SOURCES console_text_fields_test.cpp LIBS galilean_console)
  galilean_web_test(console_read_numbers SOURCES console_read_numbers_test.cpp LIBS galilean_console)
  galilean_web_test(calendar_utc_clock SOURCES calendar_utc_clock_test.cpp LIBS galilean_calendar)
  galilean_web_test(calendar SOURCES calendar_julian_day_test.cpp calendar_clock_numbers_test.cpp
                    LIBS galilean_calendar)
  galilean_web_test(ephemeris SOURCES ephemeris_vector_toolkit_test.cpp ephemeris_orbits_test.cpp
                    ephemeris_jupiter_place_test.cpp ephemeris_bad_input_test.cpp LIBS galilean_ephemeris galilean_control)
  galilean_web_test(satellites SOURCES satellites_positions_test.cpp satellites_phenomena_test.cpp
                    satellites_bad_input_test.cpp LIBS galilean_satellites galilean_control)
  galilean_web_test(display SOURCES display_picture_test.cpp display_dots_test.cpp display_status_test.cpp
                    LIBS galilean_display galilean_control)
  # The modern ephemeris on ERFA compiled from its sources, against the same reference figures as the
  # native build (the almanac on it is checked against galilean-events by the browser tests).
  galilean_web_test(modern_ephemeris SOURCES modern_ephemeris_time_scales_test.cpp modern_ephemeris_orientation_test.cpp
                    modern_ephemeris_moons_test.cpp modern_ephemeris_geometry_test.cpp modern_ephemeris_cache_test.cpp
                    modern_ephemeris_reference_test.cpp LIBS galilean_modern_ephemeris)
  target_compile_definitions(web_modern_ephemeris PRIVATE
    GALILEAN_MODERN_REFERENCE="${PROJECT_SOURCE_DIR}/tests/modern_ephemeris/data")
  # GoogleTest cannot capture standard output here: the tests that do are left to the native build.
  galilean_web_test(control SOURCES control_dialogue_test.cpp control_animation_test.cpp control_eyepiece_test.cpp
                    LIBS galilean_control SKIP StartDialogue.EitherCaseOfTheMenuKeys:StartDialogue.JulianDay*)
endif()
