// The pieces that galilean-events' options and GRS.TXT's optional fields are
// made of, each read by one rule: comma-separated fields, decimal numbers (the
// program's own reader, as the typed lines take them), words in either case,
// and calendar dates. Texts the user gave are quoted in messages by `inQuotes`.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/decimal_number.h"  // numberValue, the rule for a field that is a number
#include "parsed.h"

namespace galilean::events {

// splitCommas: the fields of `text` between its commas, as they stand: ",,"
// holds an empty field, and "" is one empty field.
[[nodiscard]] std::vector<std::string_view> splitCommas(std::string_view text);

// lowered: the text with its ASCII letters in lower case, so that every
// word the options take may be given in either case.
[[nodiscard]] std::string lowered(std::string_view text);

// inQuotes: the user's text for a message, in double quotes, its control and
// non-ASCII bytes as \xHH and cut after 80 bytes (printable).
[[nodiscard]] std::string inQuotes(std::string_view text);

// What a date may hold: the day alone, or the day and a time of day.
enum class DateForm { Day, DayOrTime };

// parseDate: `fields` M, D, YYYY (whole numbers), and with DayOrTime
// optionally HH.MM (UT, a clock number as the main program's start dialogue
// takes it: 21.3 is 21 h 30 min; hours 0-23, minutes 0-59), as the instant
// in centuries from J2000.0 through the program's own conversion (Julian
// calendar before 1582 October 15). Refused, naming `text`, when it does not
// parse or is not a date of the program's calendar in the years 1 to 9999.
[[nodiscard]] Parsed<double> parseDate(std::span<const std::string_view> fields, std::string_view text,
                                       DateForm form);
[[nodiscard]] Parsed<double> parseDate(std::string_view text, DateForm form);

// isIsoForm: whether `text` is written as an ISO 8601 date (digits, then a
// hyphen), which parseIsoInstant reads, rather than month first.
[[nodiscard]] bool isIsoForm(std::string_view text);

// parseIsoInstant: YYYY-MM-DD (0 h UT), YYYY-MM-DDTHH:MMZ or
// YYYY-MM-DDTHH:MM:SSZ, a date of the proleptic Gregorian calendar for every
// year (as ISO 8601 and the CSV and iCalendar forms write them) in the
// years 0001 to 9999 and a time of day in UT, as the instant in centuries
// from J2000.0. It names a day before 1582 October 15 without the
// question of which calendar M,D,YYYY means (the program's: Julian then).
// Refused, naming `text`, when it does not parse or is not such a date.
[[nodiscard]] Parsed<double> parseIsoInstant(std::string_view text);

}  // namespace galilean::events
