// resetConsole's count, so a backend can notice that the console has been
// put back to its start and drop its own state too.
#pragma once

namespace galilean {

int consoleResets();  // how often resetConsole has run

}  // namespace galilean
