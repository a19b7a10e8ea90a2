// Occultation, transit, eclipse and shadow-on-disc states of a satellite.
#pragma once

#include "control/program_state.h"

namespace galilean {

void updatePhenomena(ProgramState& state);  // for state.currentMoon

}  // namespace galilean
