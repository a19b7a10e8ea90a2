// The texts the start dialogue and the eyepiece menu write and ask with, in
// one place: the program writes them, and the web page reads them from the
// program (src/browser) to tell what the program waits for. They are the
// program's own words, kept exactly.
#pragma once

#include <string_view>

namespace galilean::dialogue {

inline constexpr std::string_view kTitle = "ENTER START DATE";
inline constexpr std::string_view kChoose = "CHOOSE:";
inline constexpr std::string_view kMenu = "MO/DAY/YR OR JD (D/J/Quit)";
inline constexpr std::string_view kReenter = "REENTER";
// The prompts of the typed lines; readNumbers writes "? " after each.
inline constexpr std::string_view kDatePrompt = "MO,DY,YR(4DIGIT): ";
inline constexpr std::string_view kTimePrompt = "UT (HR.MISEHU)";
inline constexpr std::string_view kStepPrompt = "TIME INCREMENT IN SECONDS: ";
inline constexpr std::string_view kJulianDayPrompt = "JD: ";
inline constexpr std::string_view kOrientation = "WANT SOUTH POLE UP? ";
// The eyepiece menu's first row, on row 7.
inline constexpr std::string_view kEyepieceMenu = "Press key in < > to";

}  // namespace galilean::dialogue
