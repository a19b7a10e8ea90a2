# The real window: `galilean` under Xvfb, typed at with xdotool. The session
# tests compare its screenshot with galilean-headless's picture of the same
# keystrokes, once on the window surface (what a machine without a graphics
# processor uses) and once through SDL's OpenGL renderer and its texture.
# The modes that read the window's measurement log run galilean-window-log.
# Skipped (77) without Xvfb or xdotool, except under CI=true.
if(TARGET galilean AND TARGET galilean-window-log AND TARGET galilean-headless)
  set(window_test ${CMAKE_CURRENT_SOURCE_DIR}/window/real_window_test.sh)
  foreach(mode missing-files session no-display interrupt closed-stdout)
    add_test(NAME window_${mode}
             COMMAND bash ${window_test} ${mode}
                     $<TARGET_FILE:galilean> $<TARGET_FILE:galilean-window-log> $<TARGET_FILE:galilean-headless> ${PROJECT_SOURCE_DIR}/sample)
    set_tests_properties(window_${mode} PROPERTIES LABELS window TIMEOUT 180 SKIP_RETURN_CODE 77)
  endforeach()
  add_test(NAME window_session_renderer
           COMMAND bash ${window_test} session
                   $<TARGET_FILE:galilean> $<TARGET_FILE:galilean-window-log> $<TARGET_FILE:galilean-headless> ${PROJECT_SOURCE_DIR}/sample)
  set_tests_properties(window_session_renderer PROPERTIES LABELS window TIMEOUT 180 SKIP_RETURN_CODE 77
                       ENVIRONMENT SDL_RENDER_DRIVER=opengl)
endif()
