// --local and the zone it reads: a zone the C library cannot read is
// refused by name instead of giving UTC under a made-up name; a zone's own
// offset up to 24:59:59 is kept; local forms stay within ISO 8601 and RFC
// 3339 (four-digit years, offsets to the minute); and a zone file's
// abbreviations reach the terminal and the calendar escaped.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "almanac_events_tool_support.h"
#include "local_time.h"

namespace galilean::test {
namespace {

// A TZif file of version 1 (RFC 8536) with one local time type, at `offset`
// seconds east, named `abbreviation`; `cut` bytes short of whole.
std::string zoneFile(int offset, const std::string& abbreviation, std::size_t cut = 0) {
  auto bigEndian = [](std::uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[std::size_t(i)] = char(value >> (24 - 8 * i));
    return bytes;
  };
  std::string data = "TZif";
  data.append(16, '\0');  // version 1, and the unused bytes
  // The counts: UT and standard indicators, leap seconds, transitions, local time types, abbreviation bytes.
  for (const std::uint32_t count : {0u, 0u, 0u, 0u, 1u, std::uint32_t(abbreviation.size() + 1)})
    data += bigEndian(count);
  data += bigEndian(std::uint32_t(offset));
  data += '\0';  // not summer time
  data += '\0';  // the abbreviation's index
  data += abbreviation;
  data += '\0';
  return data.substr(0, data.size() - cut);
}

// TZ naming a zone file: ":" and its path (appended: GCC 12 at -O3 mistakes
// ":" + text for an overlapping copy).
std::string zoneFileTz(const std::string& path) {
  std::string tz = ":";
  tz += path;
  return tz;
}

class Zones : public EventsTool {
 protected:
  // The program with TZ set to `zone` (quoted for the shell).
  ToolRun inZone(const std::string& zone, const std::string& arguments) const {
    return runShell("TZ='" + zone + "' " + command(arguments) + " >'" + (folder_ / "out").string() + "'");
  }
  std::string file(const std::string& name, const std::string& contents) const {
    std::ofstream(folder_ / name, std::ios::binary) << contents;
    return (folder_ / name).string();
  }
};

TEST(ZoneRules, PosixRulesAsTheStandardWritesThem) {
  const struct {
    const char* rule;
    bool valid;
  } cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", true},
      {"EST5EDT", true},
      {"XYZ+24", true},
      {"XYZ-24:59:59", true},
      {"<+0530>-5:30", true},
      {"<-03>3<-02>,M3.5.0/-2,M10.5.0/-1", true},  // as zone files end (America/Godthab)
      {"NZST-12NZDT,M9.5.0,M4.1.0/3", true},
      {"AAA3BBB,J60/2,300/167", true},
      {"XYZ+25", false},
      {"XYZ+99", false},
      {"XYZ+1:99", false},
      {"XYZ+01:30:60", false},
      {"Europe/Amsterdm", false},
      {"UTC", false},  // a name alone: a zone file's, if there is one
      {"AB+1", false},
      {"<AB>+1", false},
      {"A1B2", false},
      {"EST5EDT,M3.2.0", false},
      {"EST5EDT,M13.1.0,M11.1.0", false},
      {"EST5EDT,M3.6.0,M11.1.0", false},
      {"EST5EDT,M3.2.7,M11.1.0", false},
      {"EST5EDT,J366,J1", false},
      {"EST5EDT,M3.2.0/168,M11.1.0", false},
      {"EST5,M3.2.0,M11.1.0", false},
      {"EST5EDT,foo", false},
      {"EST5 ", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(events::isPosixZoneRule(c.rule), c.valid) << '"' << c.rule << '"';
}

// A zone the C library would quietly take for UTC: status 2, the zone
// named, nothing on standard output.
TEST_F(Zones, UnreadableZoneIsRefusedByName) {
  const std::string notZone = file("notes.txt", "Europe/Amsterdam\n");
  const std::string shortZone = file("short.tzif", zoneFile(3600, "CET", 2));
  ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
  const struct {
    std::string zone;
    std::string said;
  } cases[] = {
      {"Europe/Amsterdm", "\"Europe/Amsterdm\" (TZ) is no zone of the zone database"},
      {":Europe/Amsterdm", "\":Europe/Amsterdm\" (TZ) cannot be read from /usr/share/zoneinfo/Europe/Amsterdm"},
      {":/no/such/zone", "\":/no/such/zone\" (TZ) cannot be read from /no/such/zone: No such file or directory"},
      {zoneFileTz(notZone), notZone + ": not a zone file"},
      {zoneFileTz(shortZone), shortZone + ": not a zone file"},
      {zoneFileTz(folder_.string()), "Is a directory"},
      {zoneFileTz((folder_ / "pipe").string()), "pipe: not a zone file"},  // and without waiting for a writer
      {"XYZ+99", "\"XYZ+99\" (TZ) is no zone"},
      {"XYZ+25", "\"XYZ+25\" (TZ) is no zone"},
      {"XYZ-25:00", "\"XYZ-25:00\" (TZ) is no zone"},
      {"CET\x1b[2J", "\"CET\\x1B[2J\" (TZ)"},
  };
  for (const auto& c : cases) {
    for (const char* format : {"text", "csv", "ics"}) {
      const ToolRun r = inZone(c.zone, std::string("--from 1,1,2027 --days 1 --local --format ") + format);
      EXPECT_EQ(r.status, 2) << c.zone;
      EXPECT_EQ(r.out, "") << c.zone;
      EXPECT_NE(r.err.find(c.said), std::string::npos) << c.zone << ": " << r.err;
      EXPECT_NE(r.err.find("time zone"), std::string::npos) << r.err;
    }
  }
  // Without --local the zone is not read at all, not even a pipe's.
  EXPECT_EQ(inZone("Europe/Amsterdm", "--from 1,1,2027 --days 1").status, 0);
  EXPECT_EQ(inZone(zoneFileTz((folder_ / "pipe").string()), "--from 1,1,2027 --days 1").status, 0);
}

// Zones that hold: the database's, POSIX rules up to 24:59:59 off UT (which
// the table once gave as UTC), UTC by an empty TZ, and a zone file of our
// own making; each offset as the heading names it and as CSV writes it.
TEST_F(Zones, ReadableZonesKeepTheirOffsets) {
  const std::string own = file("own.tzif", zoneFile(-9000, "MYT"));
  const struct {
    std::string zone;
    const char* heading;  // the zone in the heading's parenthesis
    const char* iso;      // the offset of the first CSV row
  } cases[] = {
      {"Europe/Amsterdam", "CET UTC+01:00", "+01:00"},
      {"XYZ+24", "XYZ UTC-24:00", "-24:00"},
      {"XYZ-24:59", "XYZ UTC+24:59", "+24:59"},
      {"<+0530>-5:30", "+0530 UTC+05:30", "+05:30"},
      {"", "UTC UTC+00:00", "+00:00"},
      {zoneFileTz(own), "MYT UTC-02:30", "-02:30"},
  };
  for (const auto& c : cases) {
    const ToolRun text = inZone(c.zone, "--from 1,1,2027 --days 1 --local --kind spot");
    ASSERT_EQ(text.status, 0) << c.zone << ": " << text.err;
    EXPECT_NE(text.out.find(std::string(": ") + c.heading + ")\n"), std::string::npos) << text.out.substr(0, 120);
    const ToolRun csv = inZone(c.zone, "--from 1,1,2027 --days 1 --local --kind spot --format csv");
    const auto rows = csvRows(csv.out);
    ASSERT_FALSE(rows.empty()) << c.zone;
    EXPECT_EQ(rows[0][0].substr(19), c.iso) << c.zone;
  }
}

// Every time a local CSV writes is RFC 3339's date-time: four digits of
// year, the offset to the minute; and each row is one of the UTC table's,
// at the same instants.
void expectIsoLocalTimes(const std::string& local, const std::string& utc) {
  static const std::regex rfc3339("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d([+-]\\d\\d:\\d\\d|Z)$");
  const auto localRows = csvRows(local);
  const auto utcRows = csvRows(utc);
  ASSERT_FALSE(localRows.empty());
  std::size_t u = 0;
  for (const auto& row : localRows) {
    while (u < utcRows.size() && isoTime(utcRows[u][0]).ut < isoTime(row[0]).ut) ++u;
    ASSERT_LT(u, utcRows.size()) << row[0];
    const auto& partner = utcRows[u];
    ASSERT_EQ(row.size(), partner.size()) << row[0];
    for (std::size_t column = 0; column < row.size(); ++column) {
      const std::string& field = row[column];
      if (field.size() < 20 || field[10] != 'T') {
        EXPECT_EQ(field, partner[column]) << row[0];
        continue;
      }
      EXPECT_TRUE(std::regex_match(field, rfc3339)) << field;
      EXPECT_EQ(isoTime(field).ut, isoTime(partner[column]).ut) << field << " against " << partner[column];
    }
    ++u;
  }
}

// The years stay 1 to 9999 on the local clock: the span is cut where
// either clock leaves them, and the heading says so.
TEST_F(Zones, LocalFormsStayWithinIso8601) {
  // 9999-12-31T23:57:19Z, a Red Spot transit, is 10000-01-01 in Amsterdam.
  const std::string end = "--from 12,30,9999 --days 2 --kind spot,mutual,eclipse";
  const ToolRun amsterdam = inZone("Europe/Amsterdam", end + " --local --format csv");
  ASSERT_EQ(amsterdam.status, 0) << amsterdam.err;
  const auto rows = csvRows(amsterdam.out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back()[0], "9999-12-31T15:01:29+01:00");
  expectIsoLocalTimes(amsterdam.out, run(end + " --format csv").out);
  const ToolRun heading = inZone("Europe/Amsterdam", end + " --local");
  EXPECT_NE(heading.out.find("\nCut to end at 9999-12-31 24 h UT or by the clock of Europe/Amsterdam, whichever is "
                             "earlier: the tables list the years 1 to 9999\n"),
            std::string::npos)
      << heading.out.substr(0, 400);
  EXPECT_EQ(heading.out.find("10000-"), std::string::npos);
  EXPECT_EQ(inZone("Europe/Amsterdam", end + " --local --format ics").out.find("10000"), std::string::npos);

  // The first days in New York, on local mean time (-04:56:02): written
  // -04:56, with the clock of that offset; the text table keeps the zone's own
  // (its dates in the Julian calendar).
  const std::string start = "--from 1,3,1 --days 1";
  const ToolRun lmt = inZone("America/New_York", start + " --local --format csv");
  ASSERT_EQ(lmt.status, 0) << lmt.err;
  const auto first = csvRows(lmt.out);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first[0][0], "0001-01-01T05:34:05-04:56");
  expectIsoLocalTimes(lmt.out, run(start + " --format csv").out);
  const ToolRun lmtText = inZone("America/New_York", start + " --local");
  EXPECT_NE(lmtText.out.find("(times in America/New_York: LMT UTC-04:56:02)\nCut to begin at 0001-01-01 0 h UT or "
                             "by the clock of America/New_York, whichever is later"),
            std::string::npos)
      << lmtText.out.substr(0, 400);
  EXPECT_NE(lmtText.out.find("0001-01-03  05:34:03  Red Spot"), std::string::npos) << lmtText.out;
}

// A zone file's abbreviation is text from outside: its control bytes reach
// neither the terminal nor the calendar's description.
TEST_F(Zones, AbbreviationFromZoneFileIsEscaped) {
  const std::string zone = zoneFileTz(file("odd.tzif", zoneFile(3600, "E\x1b[2J\rZ")));
  const ToolRun text = inZone(zone, "--from 1,1,2027 --days 1 --local --kind spot");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("E\\x1B[2J\\x0DZ UTC+01:00"), std::string::npos) << text.out;
  const ToolRun ics = inZone(zone, "--from 1,1,2027 --days 1 --local --kind spot --format ics");
  ASSERT_EQ(ics.status, 0) << ics.err;
  EXPECT_NE(ics.out.find("E\\\\x1B[2J\\\\x0DZ"), std::string::npos) << ics.out;
  for (const std::string* out : {&text.out, &ics.out}) {
    for (std::size_t i = 0; i < out->size(); ++i) {
      const unsigned char c = static_cast<unsigned char>((*out)[i]);
      const bool lineEnd = c == '\n' || (c == '\r' && i + 1 < out->size() && (*out)[i + 1] == '\n' && out == &ics.out);
      EXPECT_TRUE(c >= 0x20 || lineEnd) << "byte " << int(c) << " at " << i;
    }
  }
}

}  // namespace
}  // namespace galilean::test
