// The keyboard buffer's reset, for resetConsole.
#pragma once

namespace galilean {

void resetKeyboard();  // empty the buffer

}  // namespace galilean
