// Blanks in the texts the program reads (configuration fields, typed lines,
// headless scripts): a space or a tab, nothing else.
#pragma once

#include <string_view>

namespace galilean {

inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

inline std::string_view trimLeadingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  return text;
}

inline std::string_view trimBlanks(std::string_view text) {
  text = trimLeadingBlanks(text);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace galilean
