// The start dialogue: the screen switched to graphics, the starting instant
// (a calendar date with Universal Time, or a Julian Day to be shown as a
// date), the time increment between frames and the orientation of the
// picture. startDialogue itself is one of the program's steps
// (control/program_steps.h).
#pragma once

#include "control/program_steps.h"
#include "state/program_state.h"

namespace galilean {

// The date menu: asks "D", "J" or "Q" until one of them is typed. Returns
// after a complete calendar entry (julianDay and startCenturies set); the
// quit key and the Julian Day conversion end the program before returning.
void dateMenu(ProgramState& state);

// Writes startTitle centred on a 40-column line and ends the line.
void centreTitle(const ProgramState& state);

}  // namespace galilean
