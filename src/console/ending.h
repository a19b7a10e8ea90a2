// The ending state's reset, for resetConsole.
#pragma once

namespace galilean {

void resetEnding();  // not ending, status 0, console not closed

}  // namespace galilean
