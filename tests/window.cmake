# What the screen backends send again: the changed rows and their columns.
galilean_test(window_changed_rows_test SOURCES window_changed_rows_test.cpp LIBS galilean_console)
# Where the window names the picture (--labels).
galilean_test(window_picture_labels_test SOURCES window_picture_labels_test.cpp LIBS galilean_picture_labels)

# The real window: `galilean` under Xvfb, typed at with xdotool. The session
# tests compare its screenshot with galilean-headless's picture of the same
# keystrokes, once with each presenter: the X server's image requests (what
# an X display without a graphics processor gets), SDL's window surface, and
# SDL's OpenGL renderer with its texture. The live test follows the clock
# from --at (the pictures of its instants, a change on time, keys answered
# while the picture holds still); the labels test reads --labels' letters off
# the screenshot. The modes that read the window's measurement log run
# galilean-window-log, built with -DGALILEAN_WINDOW_LOG=ON (scripts/test.sh
# builds it). Skipped (77) without Xvfb or xdotool, except under CI=true.
if(TARGET galilean AND TARGET galilean-headless)
  set(window_test ${CMAKE_CURRENT_SOURCE_DIR}/window/real_window_test.sh)
  # Reads the letters of the labels off a screenshot (the labels mode).
  add_executable(window_label_letters window/label_letters.cpp)
  target_link_libraries(window_label_letters PRIVATE galilean_console)
  target_include_directories(window_label_letters PRIVATE ${PROJECT_SOURCE_DIR}/src)
  set(window_logged none)
  if(TARGET galilean-window-log)
    set(window_logged $<TARGET_FILE:galilean-window-log>)
  endif()
  # window_add_test(NAME MODE [ENVIRONMENT...])
  function(window_add_test name mode)
    add_test(NAME ${name}
             COMMAND bash ${window_test} ${mode} $<TARGET_FILE:galilean> ${window_logged}
                     $<TARGET_FILE:galilean-headless> ${PROJECT_SOURCE_DIR}/sample $<TARGET_FILE:window_label_letters>)
    set_tests_properties(${name} PROPERTIES LABELS window TIMEOUT 180 SKIP_RETURN_CODE 77)
    if(ARGN)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARGN}")
    endif()
  endfunction()
  foreach(mode no-display interrupt closed-stdout)
    window_add_test(window_${mode} ${mode})
  endforeach()
  if(TARGET galilean-window-log)
    window_add_test(window_missing-files missing-files)
    window_add_test(window_compose-file compose-file)
    window_add_test(window_session session)
    window_add_test(window_session_surface session GALILEAN_WINDOW_PRESENTER=surface)
    window_add_test(window_session_renderer session SDL_RENDER_DRIVER=opengl)
    window_add_test(window_live live)
    window_add_test(window_labels labels)
  else()
    message(STATUS "The real-window session tests need the measurement build: -DGALILEAN_WINDOW_LOG=ON")
  endif()
endif()
