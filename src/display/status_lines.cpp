#include "display/status_lines.h"

#include "console/console.h"
#include "text/number_text.h"
#include "state/animation_commands.h"

namespace galilean {

namespace {

// The angle between neighbouring ticks, arc seconds (writeSatelliteLines).
double gridSize(const ProgramState& state, const FrameSky& sky) { return 50 / (state.scale * sky.jupiterDistance); }

// Where each satellite's colour dot stands: its lower left pixel, in the
// blank after "(" of its entry on rows 3 and 4. The entries' columns follow
// from the stored name lengths (6, 6, 9, 8) and the five characters of a
// "##.##" magnitude.
struct DotPlace {
  int x;
  int y;
};
constexpr DotPlace kColourDots[4] = {
    {58, 39},   // Io: row 3, column 8
    {235, 39},  // Europa: row 3, column 30
    {435, 39},  // Ganymede: row 3, column 55
    {73, 55},   // Callisto: row 4, column 10
};

// One satellite's entry: name, "( ", the colour dot, ")", " MAG= " and the
// magnitude reduced to the present distances from the Sun and the Earth.
void writeSatelliteEntry(const ProgramState& state, const FrameSky& sky, int moon) {
  const MoonTableRow& row = state.moonTable[moon];
  writeText(row.name);
  writeText("( ");
  drawColourDot(state, kColourDots[moon].x, kColourDots[moon].y, moon);
  writeText(")");
  writeText(" MAG= ");
  writeFormatted("##.##", sky.moons[moon].magnitude);
  writeText("  ");
}

// A row of key help: the legends of the commands it names, one blank apart,
// the pause's behind "--" ("<T> Moon trails <R> Resets Scale--Any other key
// stops"); then the line ends. Written piece by piece: nothing is allocated.
void writeKeyHelpRow(int row) {
  bool first = true;
  for (const CommandRow& command : kCommandRows) {
    if (command.helpRow != row) continue;
    if (!first) writeText(command.command == Command::Pause ? "--" : " ");
    writeText(command.legend);
    first = false;
  }
  writeLine("");
}

}  // namespace

// Row 2: date, Universal Time as a clock number, and the Great Red Spot's
// distance from the central meridian in degrees, (System II meridian - GRS
// longitude) unreduced, so between -360 and 360. The row is never cleared
// between redraws: the three closing blanks paint over what a text up to
// three characters longer left in an earlier frame (when the month falls from
// 12 to 1 and the day from 31 to 1, the row gets two characters shorter).
void writeInstantLine(const ProgramState& state, const FrameSky& sky) {
  moveCursor(2, 1);
  writeNumber(state.calendarMonth);
  writeText("/");
  writeNumber(state.calendarDay);
  writeText("/");
  writeNumber(state.calendarYear);
  writeText("  UT: ");
  writeFormatted("##.##", state.utClock);
  writeText("  GRS Delta: ");
  writeFormatted("####", grsDelta(state, sky));
  writeText("   ");
}

double grsDelta(const ProgramState& state, const FrameSky& sky) {
  return (sky.meridianII - state.grsLongitude) * state.kRadToDeg;
}

// Rows 3 and 4: the satellites with their colour dots and magnitudes, the
// orientation and the grid size; then the key help on rows 27 and 28.
//
// The grid size is the angle between neighbouring ticks or grid lines, which
// stand 50 pixels apart: 50 / scale disc units, and a disc unit is one arc
// second at 1 AU, so 1 / jupiterDistance arc seconds at Jupiter's distance.
void writeSatelliteLines(const ProgramState& state, const FrameSky& sky) {
  writeMagnitudeRows(state, sky);
  moveCursor(27, 1);
  writeKeyHelpRow(27);
  writeKeyHelpRow(28);
}

void writeMagnitudeRows(const ProgramState& state, const FrameSky& sky) {
  moveCursor(3, 1);
  writeSatelliteEntry(state, sky, 0);
  writeSatelliteEntry(state, sky, 1);
  writeSatelliteEntry(state, sky, 2);
  moveCursor(4, 1);
  writeSatelliteEntry(state, sky, 3);
  writeText("  ");
  writeText(state.orientationLabel[state.southUp ? 1 : 0]);
  writeText("   ");
  writeText("Grid Size: ");
  writeFormatted("###.#", gridSize(state, sky), " Arcsec");
  writeLine("  ");
}

// Whether two values show differently through a pattern. A value too wide
// for it is written in a form that depends on the room left on the row; any
// change of such a value counts.
bool showsDifferently(std::string_view pattern, double shown, double next) {
  constexpr std::size_t kRoom = 80;
  const std::string before = formattedText(pattern, shown, kRoom);
  if (before != formattedText(pattern, next, kRoom)) return true;
  return before.starts_with('%') && !(shown == next);
}

bool magnitudeRowsChange(const ProgramState& state, const FrameSky& shown, const FrameSky& next) {
  for (int m = 0; m < 4; ++m)
    if (showsDifferently("##.##", shown.moons[m].magnitude, next.moons[m].magnitude)) return true;
  return showsDifferently("###.#", gridSize(state, shown), gridSize(state, next));
}

// Rows 7 to 17, columns 1 to 19, left of the field frame: each command's row
// of the legend, in the table's order.
void writeKeyLegend() {
  moveCursor(7, 1);
  for (const CommandRow& row : kCommandRows) writeLine(row.legend);
}

void writeRowsAfterRedraw(const ProgramState& state, const FrameSky& sky) {
  writeInstantLine(state, sky);
  writeSatelliteLines(state, sky);
  writeKeyLegend();
}

// A 2 by 2 dot in the satellite's colour, (x, y) its lower left pixel.
void drawColourDot(const ProgramState& state, int x, int y, int moon) {
  if (moon < 0 || moon > 3) return;
  const int colour = state.moonTable[moon].colour;
  setPixel(x, y, colour);
  setPixel(x + 1, y, colour);
  setPixel(x, y - 1, colour);
  setPixel(x + 1, y - 1, colour);
}

}  // namespace galilean
