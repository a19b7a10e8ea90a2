// The shipped window program keeps no measurement log (see window_log.h).
// These hooks come from a static library of their own, so the linker takes
// them only where no measurement log already provides them.
#include "window/window_log.h"

namespace galilean::backend::windowlog {

void opened() {}
const char* requestedPresenter() { return nullptr; }
void presenterChosen(const char*) {}
void presented(bool) {}
void pacedFrame(std::chrono::steady_clock::time_point) {}
void keyTaken(std::string_view) {}
void closed() {}

}  // namespace galilean::backend::windowlog
