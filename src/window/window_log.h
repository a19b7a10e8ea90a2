// The window's measurement log: hooks the window backend calls at the moments
// worth counting. The shipped program links window_log_off.cpp, where they do
// nothing (and no environment variable is read); the measurement build
// galilean-window-log (bench/window_log.cmake) links window_log_file.cpp,
// which writes, when the window closes, to the file named by
// GALILEAN_WINDOW_LOG: the presenter chosen, the count of presents, the
// seconds the window was open, the frames shown by polls and the seconds from
// the first to the last of them, the wall-clock time the first picture with
// anything drawn was shown, the keystrokes taken, the wall-clock times of the
// presents that sent a changed picture, and for each keystroke the wall-clock
// time of the first present after the program took it (its answer). bench/window_perf.sh
// and tests/window/real_window_test.sh read it. The measurement build also
// lets GALILEAN_WINDOW_PRESENTER ask for the "x11" or the "surface"
// presenter, to measure and test each on one display.
#pragma once

#include <chrono>
#include <string_view>

namespace galilean::backend::windowlog {

void opened();                                             // the window is about to open
const char* requestedPresenter();                          // a presenter asked for by name, or null
void presenterChosen(const char* name);                    // how the window presents
void presented(bool changed);                              // a frame went to the display, changed or not
void pacedFrame(std::chrono::steady_clock::time_point at);  // a poll's frame, shown at `at`
void keyTaken(std::string_view keystroke);                 // a keystroke went into the buffer
void closed();                                             // the window closes: write the log

}  // namespace galilean::backend::windowlog
