// The headless backend: no window and no waiting in real time. Keystrokes
// come from a driver that the program calls each time it polls or waits for
// a key; when a wait gets nothing, the program ends with status 0, so a
// test or a script can never hang.
#include <cstddef>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_backend.h"
#include "headless/headless.h"

namespace galilean {
namespace {

// The list driver's keystrokes and how far the program has taken them.
struct KeyList {
  std::vector<std::string> keystrokes;
  std::size_t next = 0;
};

// Where the program's keystrokes come from: the driver it calls at each
// request for a key (and the context handed to it), the list driver's
// keystrokes, and the count of requests.
struct KeySource {
  headless::DriverFunction driver = nullptr;
  void* context = nullptr;
  KeyList list;
  int polls = 0;
};

KeySource keySource;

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
  keySource.driver = listDriver;
  keySource.context = &keySource.list;
}

}  // namespace

namespace backend {

void open() {}

void poll() {
  ++keySource.polls;
  if (keySource.driver != nullptr) {
    keySource.driver(keySource.context, false);
  }
}

void wait() {
  ++keySource.polls;
  if (keySource.driver != nullptr) {
    keySource.driver(keySource.context, true);
  }
  if (waitingKeys() == 0) {
    requestEnd(0);  // nothing will ever come
  }
}

void close() {}

// After resetConsole the driver and its list are dropped as well.
void reset() { keySource = KeySource{}; }

}  // namespace backend

namespace headless {

void setDriver(DriverFunction function, void* context) {
  keySource.driver = function;
  keySource.context = context;
}

void feedKeys(std::vector<std::string> keystrokes) {
  keySource.list = KeyList{std::move(keystrokes), 0};
  keySource.polls = 0;
  useListDriver();
}

void addKeys(std::string_view characters) {
  for (char c : characters) {
    keySource.list.keystrokes.emplace_back(1, c);
  }
  if (keySource.driver == nullptr) {
    useListDriver();
  }
}

void addLine(std::string_view characters) {
  addKeys(characters);
  addKeys(std::string_view(&keys::kEnter, 1));
}

void addIdleFrames(int count) {
  for (int i = 0; i < count; ++i) {
    keySource.list.keystrokes.emplace_back();
  }
  if (keySource.driver == nullptr) {
    useListDriver();
  }
}

int polls() { return keySource.polls; }

}  // namespace headless
}  // namespace galilean
