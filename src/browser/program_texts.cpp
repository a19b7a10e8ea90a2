// The program's own texts for the page, in one place: the start dialogue's
// menu, prompts and question, the eyepiece menu's first row (by which the page
// tells what the program waits for), and the table of the animation's
// commands (from which the page makes its touch keys). Handed over as one JSON
// text when the screen opens; the page copies none of them.
#include "browser/program_texts.h"

#include <string>

#include "control/dialogue_texts.h"
#include "state/animation_commands.h"

namespace galilean::backend {

namespace {

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  out += '"';
}

void appendMember(std::string& out, std::string_view name, std::string_view value, bool last = false) {
  appendQuoted(out, name);
  out += ':';
  appendQuoted(out, value);
  if (!last) out += ',';
}

}  // namespace

std::string programTextsJson() {
  std::string out = "{";
  appendMember(out, "menu", dialogue::kMenu);
  appendMember(out, "orientation", dialogue::kOrientation);
  appendMember(out, "eyepieceMenu", dialogue::kEyepieceMenu);
  appendMember(out, "promptEnd", "? ");
  out += "\"prompts\":{";
  appendMember(out, "date", dialogue::kDatePrompt);
  appendMember(out, "time", dialogue::kTimePrompt);
  appendMember(out, "step", dialogue::kStepPrompt);
  appendMember(out, "julian", dialogue::kJulianDayPrompt, true);
  out += "},\"commands\":[";
  bool first = true;
  for (const CommandRow& row : kCommandRows) {
    if (!first) out += ',';
    first = false;
    out += "{\"key\":" + std::to_string(static_cast<int>(row.key)) + ',';
    appendMember(out, "keyName", row.keyName);
    appendMember(out, "name", row.name);
    appendMember(out, "legend", row.legend);
    appendMember(out, "help", row.help);
    appendMember(out, "button", row.button, true);
    out += '}';
  }
  out += "]}";
  return out;
}

}  // namespace galilean::backend
