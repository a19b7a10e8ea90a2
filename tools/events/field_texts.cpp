#include "field_texts.h"

#include <cmath>

#include "calendar/julian_day.h"
#include "calendar/month_lengths.h"
#include "calendar/proleptic_gregorian.h"
#include "text/blanks.h"
#include "text/message_text.h"
#include "state/constants.h"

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

bool isIsoForm(std::string_view text) {
  const std::size_t hyphen = text.find('-');
  return hyphen != std::string_view::npos && hyphen > 0 && allDigits(text.substr(0, hyphen));
}

Parsed<double> parseIsoInstant(std::string_view text) {
  // Two digits at `at`, at most `highest`.
  auto two = [&text](std::size_t at, int lowest, int highest) -> std::optional<int> {
    if (at + 2 > text.size() || !allDigits(text.substr(at, 2))) return std::nullopt;
    const int value = (text[at] - '0') * 10 + (text[at + 1] - '0');
    if (value < lowest || value > highest) return std::nullopt;
    return value;
  };
  auto refusal = [&text](const char* why) {
    return refused("the date " + inQuotes(text) + " " + why +
                   ": give YYYY-MM-DD, YYYY-MM-DDTHH:MMZ or YYYY-MM-DDTHH:MM:SSZ (proleptic Gregorian, UT)");
  };
  const bool dateOnly = text.size() == 10;
  const bool minutes = text.size() == 17 && text[16] == 'Z';
  const bool seconds = text.size() == 20 && text[19] == 'Z' && text[16] == ':';
  const bool timed = (minutes || seconds) && text[10] == 'T' && text[13] == ':';
  if (!isIsoForm(text) || text[4] != '-' || text[7] != '-' || !(dateOnly || timed)) return refusal("does not parse");
  const int year = (text[0] - '0') * 1000 + (text[1] - '0') * 100 + (text[2] - '0') * 10 + (text[3] - '0');
  const std::optional<int> month = two(5, 1, 12);
  const std::optional<int> day = two(8, 1, 31);
  const std::optional<int> hour = dateOnly ? 0 : two(11, 0, 23);
  const std::optional<int> minute = dateOnly ? 0 : two(14, 0, 59);
  const std::optional<int> second = seconds ? two(17, 0, 59) : 0;
  if (!month || !day || !hour || !minute || !second) return refusal("does not parse");
  if (year < kFirstYear || year > kLastYear) return refusal("is outside the years 0001 to 9999");
  // A date of the calendar is the date of its own day (February 30 is not).
  const double midnight = gregorianJulianDay(year, *month, *day);
  const GregorianDate back = gregorianDate(midnight + 0.25);
  if (back.year != year || back.month != *month || back.day != *day) return refusal("is not a date of the calendar");
  const double dayFraction = ((*hour * 60.0 + *minute) * 60.0 + *second) / 86400.0;
  return accepted((midnight - constants::kJ2000) / constants::kDaysPerCentury +
                  dayFraction / constants::kDaysPerCentury);
}

}  // namespace galilean::events
