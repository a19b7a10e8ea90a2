// The eyepiece view: the E key of the animation offers the eyepieces of
// EYEPIECE.TXT, rescales the picture so that the chosen eyepiece's true field
// on the configured telescope fills a circle of 300 pixels around Jupiter,
// draws that circle and writes the eyepiece's name, power and field.
#pragma once

#include "sky/frame_sky.h"
#include "sky/frame_sky.h"
#include "state/program_state.h"

namespace galilean {

// Blanks columns 1 to 22 of rows 7 to 30 (the key legend's panel) and leaves
// the cursor at row 7, column 1.
void clearLegendPanel();

// The menu: waits for Escape (nothing changes but the panel, which gets the
// legend back) or a letter of an eyepiece that can be used. Other keys show
// the menu again. Returns early only when the program is ending. The scale an
// eyepiece gives comes from the sky's Jupiter distance.
void eyepieceMenu(ProgramState& state, const FrameSky& sky);

// The E key's command in the animation: the panel cleared, the menu, then
// row 2 and the key legend again.
void eyepieceCommand(ProgramState& state, const FrameSky& sky);

}  // namespace galilean
