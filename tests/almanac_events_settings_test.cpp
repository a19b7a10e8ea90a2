// galilean-events' kept settings: galilean-events.conf in the user's folder,
// one option a line as on the command line without its dashes. Each option
// in the file gives the table the same option on the command line gives; the
// command line wins; the heading names what came from the file; a bad line
// ends with status 2 naming the file and the line; --no-config leaves the
// file out. The runs' XDG_CONFIG_HOME and HOME are the test's own folders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "almanac_events_tool_support.h"
#include "events_options.h"

namespace galilean::test {
namespace {

// The table without the heading's line that names the kept settings, and that line.
struct Table {
  std::string text;
  std::string settingsLine;
};

Table withoutSettingsLine(const std::string& out) {
  Table table;
  for (const std::string& line : lines(out)) {
    if (line.starts_with("Settings from ")) {
      table.settingsLine = line;
    } else {
      table.text += line + "\n";
    }
  }
  return table;
}

class EventsSettings : public EventsTool {
 protected:
  // The program with `arguments` in the folder (no --dir of the fixture's),
  // with `environment` before it.
  ToolRun runHere(const std::string& arguments, const std::string& environment = "") const {
    return runShell("cd '" + folder_.string() + "' && " + environment + "'" + GALILEAN_EVENTS_PROGRAM + "' " +
                    arguments + " >'" + (folder_ / "out").string() + "'");
  }
  std::string settingsName() const { return settings().string(); }
};

TEST_F(EventsSettings, EachOptionInTheFileActsAsOnTheCommandLine) {
  struct Case {
    const char* file;         // the file's lines
    std::string arguments;    // the command line beside it
    std::string equivalent;   // the command line alone that must give the same table
    const char* names;        // what the heading says came from the file
    const char* environment;  // before the program
  };
  const std::string day = "--from 12,23,2026,11.00 --days 1";
  const Case cases[] = {
      {"from 12,23,2026,11.00\n", "--days 1", day, "from", ""},
      {"days 0.5\n", "--from 12,23,2026,11.00", "--from 12,23,2026,11.00 --days 0.5", "days", ""},
      {"moon io,europa\n", day, day + " --moon io,europa", "moon", ""},
      {"kind=eclipse,spot\n", day, day + " --kind eclipse,spot", "kind", ""},
      {"theory design\n", day, day + " --theory design", "theory", ""},
      {"site 52.37,4.90\n", day, day + " --site 52.37,4.90", "site", ""},
      {"# the site and the night\nsite 52.37,4.90   # Amsterdam\n\n  local\nobservable\nmin-altitude 15\ntwilight 12\n",
       day, day + " --site 52.37,4.90 --local --observable --min-altitude 15 --twilight 12",
       "site, local, observable, min-altitude, twilight", "TZ=Europe/Amsterdam "},
      {"\xEF\xBB\xBFsite=52,4.9\r\nlocal\r\n", day, day + " --site 52,4.9 --local", "site, local", "TZ=America/New_York "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeSettings(c.file);
    const ToolRun kept = runShell(c.environment + command(c.arguments) + " >'" + (folder_ / "out").string() + "'");
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.err, "");
    fs::remove(settings());
    const ToolRun given = runShell(c.environment + command(c.equivalent) + " >'" + (folder_ / "out").string() + "'");
    ASSERT_EQ(given.status, 0) << given.err;
    const Table table = withoutSettingsLine(kept.out);
    EXPECT_EQ(table.text, given.out);
    EXPECT_EQ(table.settingsLine, "Settings from " + settingsName() + ": " + c.names);
    EXPECT_EQ(withoutSettingsLine(given.out).settingsLine, "") << "nothing came from a file";
  }

  // The format: CSV has no heading to name it in.
  writeSettings("format csv\n");
  const ToolRun csv = run(day);
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out, run(day + " --format csv --no-config").out);
  EXPECT_TRUE(csv.out.starts_with("utc,body,event,edge,observable,")) << csv.out.substr(0, 80);
}

TEST_F(EventsSettings, TheFolderFromTheFile) {
  // dir: GRS.TXT from another folder; user: from the user's folder, where the
  // settings are (this build has no samples to copy the other files from).
  fs::create_directories(folder_ / "other");
  std::ofstream(folder_ / "other/GRS.TXT") << "61\n";
  const std::string day = "--from 12,23,2026 --days 1 --kind spot";
  writeSettings("dir " + (folder_ / "other").string() + "\n");
  const ToolRun other = runHere(day);
  ASSERT_EQ(other.status, 0) << other.err;
  EXPECT_NE(other.out.find("Red Spot at System II longitude 61.0 degrees"), std::string::npos) << other.out;
  EXPECT_NE(other.out.find("Settings from " + settingsName() + ": dir\n"), std::string::npos) << other.out;
  // The command line's --dir wins, and so does its --user over the file's dir.
  const ToolRun here = run(day);
  ASSERT_EQ(here.status, 0) << here.err;
  EXPECT_NE(here.out.find("longitude 88.0 degrees"), std::string::npos) << here.out;
  std::ofstream(settings().parent_path() / "GRS.TXT") << "200\n";
  const ToolRun user = runHere(day + " --user");
  ASSERT_EQ(user.status, 0) << user.err;
  EXPECT_NE(user.out.find("longitude 200.0 degrees"), std::string::npos) << user.out;
  EXPECT_EQ(withoutSettingsLine(user.out).settingsLine, "");
  writeSettings("user\n");
  const ToolRun kept = runHere(day);
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_NE(kept.out.find("longitude 200.0 degrees"), std::string::npos) << kept.out;
  EXPECT_EQ(withoutSettingsLine(kept.out).settingsLine, "Settings from " + settingsName() + ": user");

  // A folder of the file's that cannot be entered says where it came from.
  writeSettings("dir /no/such/galilean/folder\n");
  const ToolRun missing = runHere(day);
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "galilean-events: cannot enter the folder \"/no/such/galilean/folder\": No such file or "
                         "directory (dir in " + settingsName() + ")\n");
}

TEST_F(EventsSettings, TheCommandLineWins) {
  writeSettings("days 3\nsite 10,10\nmin-altitude 30\nlocal\n");
  const ToolRun kept = run("--from 12,23,2026 --days 1 --site 52,4.9 --format csv");
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_EQ(kept.out, run("--no-config --from 12,23,2026 --days 1 --site 52,4.9 --min-altitude 30 --local --format csv").out);
  const ToolRun text = run("--from 12,23,2026 --days 1 --site 52,4.9");
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(withoutSettingsLine(text.out).settingsLine,
            "Settings from " + settingsName() + ": min-altitude, local");
  EXPECT_NE(text.out.find("Site 52.00 N, 4.90 E: observable with Jupiter above 30 degrees"), std::string::npos)
      << text.out;
  // An option the command line gives needs no site of its own there.
  writeSettings("site 52,4.9\n");
  EXPECT_EQ(run("--from 12,23,2026 --days 1 --observable").status, 0);
}

TEST_F(EventsSettings, ABadLineEndsWithStatus2NamingTheFileAndTheLine) {
  struct Case {
    std::string file;
    std::string problem;  // after "galilean-events: FILE line "
  };
  const Case cases[] = {
      {"sit 52,4.9\n", "1: unknown setting \"sit\" (an option of the command line without its dashes, as site 52.37,4.90)"},
      {"\n# kept\n--site 52,4.9\n", "3: write the option without its dashes (\"site 52,4.9\")"},
      {"site\n", "1: site needs a value"},
      {"local yes\n", "1: local takes no value"},
      {"local=\n", "1: local takes no value"},
      {"days 2\nkind spot\ndays 3\n", "3: days given twice (line 1)"},
      {"dir /tmp\nuser\n", "2: dir (line 1) and user both name the folder of GRS.TXT: give one"},
      {"help\n", "1: help has no place in the settings file"},
      {"no-config\n", "1: no-config has no place in the settings file"},
      {"site 91,0\n", "1: the latitude 91 is outside -90 to 90 degrees"},
      {"site 52.37,4.90#Amsterdam\n", "1: site \"52.37,4.90#Amsterdam\" does not parse: give LAT,LON in degrees"},
      {"site 52,4.9\nmin-altitude 95\n", "2: min-altitude 95 is outside 0 to 90 degrees"},
      {"days 0\n", "1: days 0 is outside the span allowed (above 0, at most 36525 days)"},
      {"format xml\n", "1: unknown format \"xml\" (text, csv or ics)"},
      {"days\t\x1b[2J\n", "1: days \"\\x1B[2J\" is not a number"},
      {"local\nobservable\n", "2: observable needs a site: a line site LAT,LON, or --site"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writeSettings(c.file);
    const ToolRun result = run("--from 12,23,2026 --days 1");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "galilean-events: " + settingsName() + " line " + c.problem + "\n");
    EXPECT_EQ(result.out, "");
    // --no-config leaves the file out, and --help does not read it.
    const ToolRun without = run("--from 12,23,2026 --days 1 --no-config");
    EXPECT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(withoutSettingsLine(without.out).settingsLine, "");
    EXPECT_EQ(run("--help").status, 0);
  }

  // A name that is there but is no file.
  fs::remove(settings());
  fs::create_directories(settings());
  const ToolRun folder = run("--from 12,23,2026 --days 1");
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.err, "galilean-events: cannot read " + settingsName() + ": Is a directory\n");
  EXPECT_EQ(run("--from 12,23,2026 --days 1 --no-config").status, 0);
}

TEST_F(EventsSettings, NoConfigGivesTheTableOfNoFile) {
  const std::string day = "--from 12,23,2026,11.00 --days 1";
  const ToolRun none = run(day);
  ASSERT_EQ(none.status, 0) << none.err;
  writeSettings("site 52.37,4.90\nlocal\n");
  const ToolRun kept = run(day);
  ASSERT_EQ(kept.status, 0) << kept.err;
  EXPECT_NE(kept.out, none.out);
  const ToolRun without = run(day + " --no-config");
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(without.out, none.out);
  const ToolRun twice = run(day + " --no-config --no-config");
  EXPECT_EQ(twice.status, 2);
  EXPECT_TRUE(twice.err.starts_with("galilean-events: --no-config given twice\nUsage: ")) << twice.err;
}

TEST_F(EventsSettings, TheFileIsFoundByXdgConfigHomeOrHome) {
  // XDG_CONFIG_HOME empty or relative: HOME/.config/galilean.
  const fs::path underHome = folder_ / "home/.config/galilean/galilean-events.conf";
  fs::create_directories(underHome.parent_path());
  std::ofstream(underHome) << "kind spot\n";
  for (const char* configHome : {"", "relative/config"}) {
    SCOPED_TRACE(configHome);
    const ToolRun result =
        runShell("XDG_CONFIG_HOME='" + std::string(configHome) + "' " + command("--from 12,23,2026 --days 1") + " >'" +
                 (folder_ / "out").string() + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Settings from " + underHome.string() + ": kind\n"), std::string::npos) << result.out;
  }
  // Without HOME either there is no user's folder, and so no settings.
  const ToolRun homeless = runShell("unset HOME XDG_CONFIG_HOME; " + command("--from 12,23,2026 --days 1") + " >'" +
                                    (folder_ / "out").string() + "'");
  ASSERT_EQ(homeless.status, 0) << homeless.err;
  EXPECT_EQ(withoutSettingsLine(homeless.out).settingsLine, "");
}

}  // namespace
}  // namespace galilean::test
