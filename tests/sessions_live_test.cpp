// galilean-headless in real time and from a chosen start: --live, --at,
// --step and --south skip the dialogue; the clock of --now moves on a
// sixtieth of a second a frame; a bad instant or step is refused with status
// 2 and quoted.
#include "sessions_support.h"

namespace {

using namespace sessions;

constexpr double kSecondsPerCentury = 3155760000;
// 2027 January 3, 21 h 27 min UTC, in seconds from J2000.0 (JD 2451545.0).
constexpr double kClockSeconds = ((2461408.5 - 2451545.0) + 0.89375) * 86400;

double secondsOf(const std::string& json) { return number(json, "centuries") * kSecondsPerCentury; }

RunResult runLive(const std::string& name, const std::string& options, const std::string& script) {
  return runHeadless(name, options + " --dir " + quoted(kConfig.string()) + " -", script);
}

// From --now in real time, 3600 frames later the picture shows the clock's
// instant plus one minute; the dialogue never showed.
TEST(SessionsLive, AMinuteOfFramesIsAMinuteOfTheSky) {
  const RunResult run = runLive("live", "--now 1,3,2027,21.2700 --live", "state first.json\nframes 3600\nstate -\ntext rows.txt\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NEAR(secondsOf(fileText(run.folder / "first.json")) - kClockSeconds, 0, 1e-4);
  EXPECT_NEAR(secondsOf(run.out) - kClockSeconds, 60, 1e-4);
  EXPECT_NEAR(number(run.out, "stepCenturies") * kSecondsPerCentury, 1.0 / 60, 1e-12);
  const std::string rows = fileText(run.folder / "rows.txt");
  EXPECT_EQ(rows.rfind("\n 1 / 3 / 2027   UT: 21.2", 0), 0u) << rows;
  EXPECT_EQ(rows.find("ENTER START DATE"), std::string::npos);
}

// --at in its forms and now (the clock of --now, whichever comes first), the
// south up, a step a frame.
TEST(SessionsLive, TheStartsTheOptionsChoose) {
  struct Case {
    const char* options;
    double seconds;  // of the first frame, from kClockSeconds
    const char* orientation;
    double step;  // seconds a frame
  };
  const Case cases[] = {
      {"--at 2027-01-03T21:27:00Z", 0, "NORTH IS UP", 1.0 / 60},
      {"--at=2027-01-03T22:27+01:00 --south", 0, "SOUTH IS UP", 1.0 / 60},
      {"--at 2027-01-03T20:27Z --step 60", -3600, "NORTH IS UP", 60},
      {"--at now --now 1,3,2027,21.2730", 30, "NORTH IS UP", 1.0 / 60},
      {"--now 1,3,2027,21.2700 --step -3600 --south", 0, "SOUTH IS UP", -3600},
      {"--south --now 1,3,2027,21.2700 --theory modern", 0, "SOUTH IS UP", 1.0 / 60},
  };
  for (const Case& c : cases) {
    // A clock fixed by --now, so that real time stands still until a frame passes.
    const std::string options = std::string(c.options) + " --now 1,1,2000,0.0000";
    const RunResult run = runLive("starts", std::string(c.options).find("--now") == std::string::npos ? options : c.options,
                                  "state -\ntext rows.txt\n");
    ASSERT_EQ(run.status, 0) << c.options << ": " << run.err;
    EXPECT_NEAR(secondsOf(run.out) - kClockSeconds, c.seconds, 1e-4) << c.options;
    EXPECT_NEAR(number(run.out, "stepCenturies") * kSecondsPerCentury, c.step, 1e-9) << c.options;
    EXPECT_NE(fileText(run.folder / "rows.txt").find(c.orientation), std::string::npos) << c.options;
  }
}

TEST(SessionsLive, BadInstantsAndStepsAreRefused) {
  struct Case {
    const char* options;
    const char* message;
  };
  const char* const kInstant =
      "\" is not an instant: give an ISO 8601 date and time with Z or an offset, from the years 0001 to 9999 "
      "(2027-01-03T21:27:00Z, 2027-01-03T22:27+01:00), or now\n";
  const Case cases[] = {
      {"--at 2027-01-03T21:27", "galilean-headless: --at \"2027-01-03T21:27"},
      {"--at 2027-02-29T00:00Z", "galilean-headless: --at \"2027-02-29T00:00Z"},
      {"--at 2027-01-03T21:27+25:00", "galilean-headless: --at \"2027-01-03T21:27+25:00"},
      {"--at 0001-01-01T00:00+01:00", "galilean-headless: --at \"0001-01-01T00:00+01:00"},
      {"--at 10000-01-01T00:00Z", "galilean-headless: --at \"10000-01-01T00:00Z"},
      {"--at \"$(printf 'now\\033[2J')\"", "galilean-headless: --at \"now\\x1B[2J"},
      {"--at=", "galilean-headless: --at \""},
  };
  for (const Case& c : cases) {
    const RunResult run = runLive("bad-at", c.options, "key Q\n");
    EXPECT_EQ(run.status, 2) << c.options;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), std::string(c.message) + kInstant) << c.options;
    EXPECT_EQ(run.out, "") << c.options;
  }
  for (const auto& [options, message] : {
           std::pair{"--step fast -", "galilean-headless: --step \"fast\" is not a number of seconds\n"},
           std::pair{"--step 1e999 -", "galilean-headless: --step \"1e999\" is not a number of seconds\n"},
           std::pair{"- --step", "galilean-headless: --step needs the seconds of the sky a frame shows\n"},
           std::pair{"- --at", "galilean-headless: --at needs an instant: 2027-01-03T21:27:00Z, "
                               "2027-01-03T22:27+01:00 or now\n"},
       }) {
    const RunResult run = runHeadless("bad-step", options, "key Q\n");
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), message) << options;
  }
}

}  // namespace
