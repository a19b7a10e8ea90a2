#include "control/start_dialogue.h"

#include <cmath>
#include <span>
#include <string>

#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/standard_streams.h"
#include "text/typed_line.h"
#include "control/dialogue_texts.h"
#include "control/record_steps.h"

namespace galilean {

namespace {

// Nearest whole number, a value exactly halfway going to the even neighbour,
// whatever rounding mode is in force.
double roundHalfEven(double value) {
  const double below = std::floor(value);
  const double rest = value - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2) == 0 ? below : below + 1;
}

// The calendar date of an instant of the computer's clock.
void setDateFromClock(ProgramState& state, const UtcInstant& instant) {
  state.calendarMonth = instant.month;
  state.calendarDay = instant.day;
  state.calendarYear = instant.year;
}

// "MO,DY,YR(4DIGIT): " and "UT (HR.MISEHU)", then the Julian Day of that
// instant. The year is taken as typed, so two digits mean a year of the
// first century; a fraction of the day number adds to the time. An empty
// line means now, from the computer's clock in Universal Time: today's date
// at the date prompt, the current time at the time prompt, the latter as
// the clock number one would type, read exactly as if typed. When both are
// empty, both come from the clock as it stands at the time prompt, so a
// midnight passing between the two lines cannot put the time on the wrong day.
void calendarEntry(ProgramState& state) {
  bool dateNow = false;
  if (!readNumbersOrEmpty(dialogue::kDatePrompt,
                          {&state.calendarMonth, &state.calendarDay, &state.calendarYear}, dateNow)) {
    return;
  }
  if (dateNow) setDateFromClock(state, currentUtc());
  bool timeNow = false;
  if (!readNumbersOrEmpty(dialogue::kTimePrompt, {&state.utClock}, timeNow)) return;
  if (timeNow) {
    const UtcInstant now = currentUtc();
    if (dateNow) setDateFromClock(state, now);
    double clock = 0;
    if (parseTypedNumbers(clockNumberText(now), std::span<double>(&clock, 1))) state.utClock = clock;
  }
  calendarToJulian(state);
  writeText("JD: ");
  writeNumberLine(state.julianDay);
}

// A typed Julian Day shown as a calendar date and clock time; then the
// program ends. The two rows also go to standard output, and the screen
// waits for a key (or the window to close) so the result can be read.
// startCenturies is not touched and no animation starts.
void julianDayEntry(ProgramState& state) {
  if (!readNumbers(dialogue::kJulianDayPrompt, {&state.julianDay})) return;
  julianToCalendar(state);

  // The same rows as on the screen: each number in its free form followed
  // by one blank; the blank at the end of the date row is dropped.
  const std::string dateRow = "DATE: " + numberText(state.calendarMonth) + " /" +
                              numberText(state.calendarDay) + " /" + numberText(state.calendarYear);
  const std::string timeRow = "UT: " + state.utText;

  writeText("DATE: ");
  writeNumber(state.calendarMonth);
  writeText("/");
  writeNumber(state.calendarDay);
  writeText("/");
  writeNumberLine(state.calendarYear);
  writeText("UT: ");
  writeLine(state.utText);

  writeStandardOutput(dateRow + "\n" + timeRow + "\n");  // a failure is reported at the end

  waitKey();
  console::terminate();
}

}  // namespace

void centreTitle(const ProgramState& state) {
  const double n = roundHalfEven((40 - double(state.startTitle.size())) / 2);
  for (double blank = 0; blank < n + 1; ++blank) writeText(" ");
  writeLine(state.startTitle);
}

void dateMenu(ProgramState& state) {
  while (!programEnding()) {
    writeLine("");
    writeLine(dialogue::kChoose);
    writeText(dialogue::kMenu);
    state.keyText = waitKey();
    if (programEnding()) return;
    writeLine("");

    if (state.keyText.is('Q', 'q')) {
      clearScreen();
      console::terminate();
      return;
    }
    if (state.keyText.is('D', 'd')) {
      calendarEntry(state);
      return;
    }
    if (state.keyText.is('J', 'j')) {
      julianDayEntry(state);
      return;
    }
    // Any other key, function and cursor keys included (two characters,
    // the first 0): the menu again, below, without clearing the screen, at
    // once: no pause, timed or counted, comes between.
    writeLine(dialogue::kReenter);
  }
}

// The dialogue runs from its first step every time: at start-up and after
// the animation's Escape key. The zoom (scale), the grid switch and the
// eyepiece values are left as they are, so a new start date keeps the view.
Step startDialogue(ProgramState& state) {
  setGraphicsMode();
  state.centreX = constants::kPictureCentreX;
  state.centreY = constants::kPictureCentreY;
  state.aspect = 1;

  clearScreen();
  state.startTitle = dialogue::kTitle;
  centreTitle(state);

  dateMenu(state);
  if (programEnding()) return Step::End;

  // Any increment is taken: a negative one runs the animation backwards,
  // zero holds the instant still.
  writeLine("");
  double seconds = 0;
  if (!readNumbers(dialogue::kStepPrompt, {&seconds})) return Step::End;
  state.stepCenturies = seconds / constants::kSecondsPerCentury;

  // "Y" or "y" puts the south pole up; any other key, a function key
  // included, leaves the north up. The key is not echoed.
  writeLine("");
  state.southUp = false;
  writeText(dialogue::kOrientation);
  state.keyText = waitKey();
  if (programEnding()) return Step::End;
  state.southUp = state.keyText.is('Y', 'y');

  state.trailsOn = false;
  clearScreen();

  state.frameCount = -1;
  state.centuries = state.startCenturies;
  state.lastRedrawCenturies = state.startCenturies;

  // The animation starts with a full redraw, not through its frame choice.
  return Step::FullFrame;
}

}  // namespace galilean
