// The headless backend: no window, keystrokes supplied by a driver. The
// program calls the driver each time it polls or waits for a key; the driver
// may push keystrokes (pushKey), write pictures, or end the program
// (requestEnd). Without a driver, a wait ends the program and a poll finds
// nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace galilean::headless {

// waiting is false for pollKey, true for waitKey and readNumbers.
using DriverFunction = void (*)(void* context, bool waiting);
void setDriver(DriverFunction function, void* context);

// A ready-made driver for tests: a list of keystrokes handed over one per
// poll or wait, as the program asks for them. An empty entry makes one poll
// find nothing (one more frame drawn). When the list is used up, the next
// request for a key ends the program with status 0.
void feedKeys(std::vector<std::string> keystrokes);
void addKeys(std::string_view characters);  // one keystroke per character
void addLine(std::string_view characters);  // the characters, then Enter
void addIdleFrames(int count);              // count empty entries
int polls();                                // pollKey and waitKey calls seen since the last feedKeys

}  // namespace galilean::headless
