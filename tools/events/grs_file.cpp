#include "grs_file.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "configuration/configuration.h"
#include "console/console.h"
#include "console/text_files.h"
#include "events_options.h"

namespace galilean::events {

int readRedSpot(RedSpot& spot, std::string& problem) {
  const double longitude = readGrsLongitude();
  if (programEnding()) return kGrsFatal;
  spot = RedSpot{};
  spot.longitude = longitude;

  // The optional fields, by the same reader and field rules. The file has
  // just been read once; should it have gone or changed into something that
  // is not a regular file since, it is reported as openText reports it.
  std::string text;
  const char* reason = "";
  bool missing = false;
  if (!readWholeFile("GRS.TXT", text, reason, missing)) {
    if (missing) {
      fatalFileError("File not found", "GRS.TXT");
    } else {
      fatalFileError("Cannot read GRS.TXT", reason);
    }
    return kGrsFatal;
  }
  TextFieldReader reader{text, 0};
  std::vector<std::string> fields;
  std::string field;
  while (fields.size() < 5 && readField(reader, field)) fields.push_back(field);
  if (fields.size() <= 1) return kGrsRead;
  if (fields.size() < 5) {
    problem = "GRS.TXT: the drift needs the date of the measurement after it (drift,M,D,YYYY)";
    return kGrsBadField;
  }
  char* end = nullptr;
  const double drift = std::strtod(fields[1].c_str(), &end);
  if (fields[1].empty() || end != fields[1].c_str() + fields[1].size() || !std::isfinite(drift)) {
    problem = "GRS.TXT: the drift \"" + fields[1] + "\" is not a number of degrees per 30 days";
    return kGrsBadField;
  }
  double measured = 0;
  std::string dateProblem;
  if (!parseDate(fields[2] + "," + fields[3] + "," + fields[4], measured, dateProblem)) {
    problem = "GRS.TXT: the date of the measurement: " + dateProblem;
    return kGrsBadField;
  }
  spot.driftPerDay = drift / 30 * constants::kDegToRad;
  spot.measuredCenturies = measured;
  return kGrsRead;
}

}  // namespace galilean::events
