// The program's own texts as one JSON text for the page (program_texts.cpp).
#pragma once

#include <string>

namespace galilean::backend {

// {"menu", "orientation", "eyepieceMenu", "promptEnd", "prompts": {"date",
// "time", "step", "julian"}, "commands": [{"key", "keyName", "name",
// "legend", "help", "button"}, ...]}: key is the character code (27 Escape, 0 any
// other key).
std::string programTextsJson();

}  // namespace galilean::backend
