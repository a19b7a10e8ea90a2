/*
 * Builds a RedSpot from at most five fields, either the longitude alone or the longitude with its
 * drift and date. readRedSpot opens the file and passes its reader on to readRedSpotFields, which
 * does all the checking. A refusal with an empty problem means that the console has already
 * reported the failure.
 */
#include "grs_file.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "configuration/configuration.h"
#include "console/console.h"
#include "console/text_files.h"
#include "field_texts.h"

namespace galilean::events {

namespace {

constexpr const char* kFileName = "GRS.TXT";
inline constexpr std::size_t kFields = 5;  // longitude, drift, month, day, year

}  // namespace

Parsed<RedSpot> readRedSpot() {
  std::string text;
  std::optional<TextFieldReader> reader = readTextFile(kFileName, text);
  if (!reader) return refused("");  // the console has said why
  return readRedSpotFields(*reader);
}

Parsed<RedSpot> readRedSpotFields(TextFieldReader reader) {
  std::vector<std::string> fields;
  std::string field;
  while (fields.size() < kFields && readField(reader, field)) fields.push_back(field);
  if (fields.empty()) {
    fatalFileError("Input past end of file", kFileName);
    return refused("");
  }

  RedSpot spot;
  spot.longitude = grsLongitudeFromDegrees(fieldToReal(fields[0]));
  if (fields.size() == 1) return accepted(spot);
  // Two to four fields are refused, since a drift is of no use without the day it counts from.
  if (fields.size() < kFields) {
    return refused("GRS.TXT: the drift needs the date of the measurement after it (drift,M,D,YYYY)");
  }
  const std::optional<double> drift = numberValue(fields[1]);
  if (!drift) return refused("GRS.TXT: the drift " + inQuotes(fields[1]) + " is not a number of degrees per 30 days");
  // Written as a negated "at most", so that a NaN is refused too.
  if (!(std::fabs(*drift) <= kMaxSpotDriftDegreesPer30Days)) {
    return refused("GRS.TXT: the drift " + inQuotes(fields[1]) +
                   " is beyond 30 degrees per 30 days either way (the Red Spot drifts a few degrees a month)");
  }
  // These views point into the strings of fields, which must stay unchanged until parseDate
  // returns; the joined text serves its messages.
  const std::string_view date[] = {fields[2], fields[3], fields[4]};
  Parsed<double> measured = parseDate(date, fields[2] + "," + fields[3] + "," + fields[4], DateForm::Day);
  if (!measured.value) return refused("GRS.TXT: the date of the measurement: " + measured.problem);
  // From degrees per 30 days to radians per day: 3 becomes 0.1 degree, about 0.00175 radian.
  spot.driftPerDay = *drift / 30 * constants::kDegToRad;
  spot.measuredCenturies = *measured.value;
  return accepted(spot);
}

}  // namespace galilean::events
