/*
 * Cuts comma-separated text into fields and turns three or four of them into an instant in
 * centuries. The parseDate that takes text splits it and hands the pieces to the other overload,
 * which reads the numbers, checks year, month and day, and only then converts. The number helpers
 * answer a bad field with an empty optional, and parseDate makes one refusal of them all. The
 * fields are views into the text they came from, which must outlive them.
 */
#include "field_texts.h"

#include <cmath>

#include "calendar/julian_day.h"
#include "calendar/month_lengths.h"
#include "console/blanks.h"
#include "console/message_text.h"

namespace galilean::events {

namespace {

inline constexpr int kFirstYear = 1;
inline constexpr int kLastYear = 9999;
inline constexpr std::size_t kClockDigits = 2;  // at most two digits of hours, two of minutes

bool allDigits(std::string_view text) {
  for (const char c : text)
    if (!isDecimalDigit(c)) return false;
  return true;
}

// A field that is a whole number (12, 12.0, 1.2e1).
std::optional<double> wholeValue(std::string_view field) {
  const std::optional<double> value = numberValue(field);
  // An infinity would equal its own floor and pass here, so callers need their range checks; a NaN
  // differs from itself and is refused.
  if (!value || *value != std::floor(*value)) return std::nullopt;
  return value;
}

// "HH.MM": one or two digits of hours, then optionally a point and one or
// two digits of minutes (one digit is tens, as the start dialogue reads
// 21.3); the clock number is the field's value.
std::optional<double> clockValue(std::string_view field) {
  const std::string_view text = trimBlanks(field);
  const std::size_t point = text.find('.');
  const std::string_view hours = text.substr(0, point);
  const std::string_view minutes = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (hours.empty() || hours.size() > kClockDigits || !allDigits(hours)) return std::nullopt;
  // A point promises minutes: "21" passes with none, but "21." is refused.
  if (point != std::string_view::npos && (minutes.empty() || minutes.size() > kClockDigits || !allDigits(minutes)))
    return std::nullopt;
  const std::optional<double> clock = numberValue(text);
  if (!clock) return std::nullopt;
  const double wholeHours = std::floor(*clock);
  // The minutes are the fraction times 100: 21.3 gives 30, and 21.6 gives 60 and is refused.
  // Rounding keeps a binary fraction just above 0.59 from counting as more than 59.
  if (wholeHours > 23 || std::round((*clock - wholeHours) * 100) > 59) return std::nullopt;
  return clock;
}

}  // namespace

std::vector<std::string_view> splitCommas(std::string_view text) {
  std::vector<std::string_view> fields;
  for (;;) {
    const std::size_t comma = text.find(',');
    // With no comma left, the count is npos and the field is the whole rest, so "1,2," ends with
    // an empty third field.
    fields.push_back(text.substr(0, comma));
    if (comma == std::string_view::npos) return fields;
    text.remove_prefix(comma + 1);
  }
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string inQuotes(std::string_view text) {
  std::string quoted(1, '"');
  quoted += printable(text);
  quoted += '"';
  return quoted;
}

Parsed<double> parseDate(std::span<const std::string_view> fields, std::string_view text, DateForm form) {
  const bool timed = fields.size() == 4 && form == DateForm::DayOrTime;
  const std::optional<double> month = fields.size() >= 3 ? wholeValue(fields[0]) : std::nullopt;
  const std::optional<double> day = fields.size() >= 3 ? wholeValue(fields[1]) : std::nullopt;
  const std::optional<double> year = fields.size() >= 3 ? wholeValue(fields[2]) : std::nullopt;
  // A date without a time gets 0 h, so an empty clock can only mean a time that was given and is
  // bad.
  const std::optional<double> clock = timed ? clockValue(fields[3]) : std::optional<double>(0.0);
  if ((fields.size() != 3 && !timed) || !month || !day || !year || !clock) {
    return refused("the date " + inQuotes(text) + " does not parse: give " +
                   (form == DateForm::Day ? "M,D,YYYY" : "M,D,YYYY or M,D,YYYY,HH.MM (UT) or now"));
  }
  if (!(*year >= kFirstYear && *year <= kLastYear)) {
    return refused("the year of " + inQuotes(text) + " is outside 1 to 9999");
  }
  const bool inRange = *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31;
  // The range tests come first because casting a double too large for int is undefined; the
  // calendar then decides on days such as February 30.
  if (!inRange || !isCalendarDate(static_cast<int>(*month), static_cast<int>(*day), static_cast<int>(*year))) {
    return refused(inQuotes(text) + " is not a calendar date (month first: M,D,YYYY)");
  }
  return accepted(calendarToJulian(*month, *day, *year, *clock).startCenturies);
}

Parsed<double> parseDate(std::string_view text, DateForm form) {
  const std::vector<std::string_view> fields = splitCommas(text);
  return parseDate(fields, text, form);
}

}  // namespace galilean::events
