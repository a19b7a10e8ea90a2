// The shipped window program keeps no measurement log (see window_log.h).
#include "console/window_log.h"

namespace galilean::backend::windowlog {

void opened() {}
void presented() {}
void pacedFrame(std::chrono::steady_clock::time_point) {}
void keyTaken(std::string_view) {}
void closed() {}

}  // namespace galilean::backend::windowlog
