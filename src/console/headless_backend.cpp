// The headless backend: no window and no waiting in real time. Keystrokes
// come from a driver that the program calls each time it polls or waits for
// a key; when a wait gets nothing, the program ends with status 0, so a
// test or a script can never hang.
#include <cstddef>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_backend.h"
#include "console/headless.h"

namespace galilean {
namespace {

// The list driver's keystrokes and how far the program has taken them.
struct KeyList {
  std::vector<std::string> keystrokes;
  std::size_t next = 0;
};

struct HeadlessState {
  headless::DriverFunction driver = nullptr;
  void* context = nullptr;
  KeyList list;
  int polls = 0;
};

HeadlessState state;

HeadlessState& current() { return state; }

// Hands over the next keystroke of the list when the buffer is empty. An
// empty entry is a poll that finds nothing; a wait passes over such entries,
// since it cannot return without a key. A request after the last entry ends
// the program.
void listDriver(void* context, bool waiting) {
  auto& list = *static_cast<KeyList*>(context);
  if (waitingKeys() > 0) {
    return;
  }
  while (list.next < list.keystrokes.size()) {
    const std::string& key = list.keystrokes[list.next++];
    if (!key.empty()) {
      pushKey(key);
      return;
    }
    if (!waiting) {
      return;
    }
  }
  requestEnd(0);
}

void useListDriver() {
  HeadlessState& s = current();
  s.driver = listDriver;
  s.context = &s.list;
}

}  // namespace

namespace backend {

void open() {}

void poll() {
  HeadlessState& s = current();
  ++s.polls;
  if (s.driver != nullptr) {
    s.driver(s.context, false);
  }
}

void wait() {
  HeadlessState& s = current();
  ++s.polls;
  if (s.driver != nullptr) {
    s.driver(s.context, true);
  }
  if (waitingKeys() == 0) {
    requestEnd(0);  // nothing will ever come
  }
}

void close() {}

// After resetConsole the driver and its list are dropped as well.
void reset() { state = HeadlessState{}; }

}  // namespace backend

namespace headless {

void setDriver(DriverFunction function, void* context) {
  HeadlessState& s = current();
  s.driver = function;
  s.context = context;
}

void feedKeys(std::vector<std::string> keystrokes) {
  HeadlessState& s = current();
  s.list = KeyList{std::move(keystrokes), 0};
  s.polls = 0;
  useListDriver();
}

void addKeys(std::string_view characters) {
  HeadlessState& s = current();
  for (char c : characters) {
    s.list.keystrokes.emplace_back(1, c);
  }
  if (s.driver == nullptr) {
    useListDriver();
  }
}

void addLine(std::string_view characters) {
  addKeys(characters);
  addKeys(std::string_view(&keys::kEnter, 1));
}

void addIdleFrames(int count) {
  HeadlessState& s = current();
  for (int i = 0; i < count; ++i) {
    s.list.keystrokes.emplace_back();
  }
  if (s.driver == nullptr) {
    useListDriver();
  }
}

int polls() { return current().polls; }

}  // namespace headless
}  // namespace galilean
