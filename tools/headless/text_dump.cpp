#include "text_dump.h"

#include "console/console.h"
#include "console/console_inspection.h"

namespace galilean::headless {

std::string textDump() {
  std::string dump;
  for (int row = 1; row <= kTextRows; ++row) {
    dump += textRow(row);
    dump += '\n';
  }
  return dump;
}

}  // namespace galilean::headless
