#include "display/picture.h"

#include <algorithm>
#include <cmath>

#include "console/console.h"

namespace galilean {

namespace {

// Single-precision factors of the disc, widened to double. With the exact
// decimals some strokes would land one row lower (at the start scale the
// stroke near Y = 35 would fall on row 230 instead of 229).
constexpr double kHeightFactor = double(1.01f);  // 1.0099999904632568: L = polar radius / 1.01
constexpr double kStrokeRows = double(0.6f);     // 0.6000000238418579 pixel rows per stroke

// Above this many strokes (there are about 303 × scale of them, so beyond a
// scale of about 216) the disc is drawn one stroke per screen row instead
// (drawJupiterDiscByRows).
constexpr double kMaxStrokes = 65536;

// Jupiter's dark belts as fractions of L, the belt lying strictly between
// from × L and to × L. The south-up set mirrors the north-up set about the
// equator, so the planet's own belts stay in place when the picture turns.
struct Belt {
  double from;
  double to;
};
constexpr Belt kNorthUpBelts[4] = {
    {-double(0.40f), -double(0.15f)},  // south equatorial belt
    {0.25, double(0.40f)},             // north equatorial belt
    {double(0.55f), double(0.60f)},    // north temperate belt
    {double(0.80f), 1.00},             // north polar region
};
constexpr Belt kSouthUpBelts[4] = {
    {double(0.15f), double(0.40f)},
    {-double(0.40f), -0.25},
    {-double(0.60f), -double(0.55f)},
    {-1.00, -double(0.80f)},
};

// The disc's semi-axes as the strokes take them: the equatorial radius a and
// the axis ratio a/b.
struct DiscShape {
  double equatorialRadius;
  double axisRatio;
};
DiscShape shapeOf(const DiscOutline& disc) { return {disc.equatorialRadius, disc.equatorialRadius / disc.polarRadius}; }

// The row a stroke at height Y falls on.
std::int16_t strokeRow(const ProgramState& state, double y) { return toScreen(state, 0, y).y; }

// One stroke of the disc: the chord of the ellipse at height Y, from
// nearest(centreX - h scale) to nearest(h scale + centreX) on the given row,
// where h = sqrt(a^2 - Y^2 (a/b)^2) is the half-width of the flattened
// outline (a the equatorial radius, a/b the axis ratio). Y never exceeds
// L < b, so h stays real. The ends are the pixels of (-h, Y) and (h, Y);
// beyond the 16-bit range they saturate, and drawLine keeps the part of the
// stroke that lies on the screen.
void drawStroke(const ProgramState& state, const DiscOutline& disc, double y, std::int16_t row) {
  const DiscShape shape = shapeOf(disc);
  const double a = shape.equatorialRadius;
  const double h = std::sqrt(a * a - (y * y) * (shape.axisRatio * shape.axisRatio));
  const std::int16_t left = toScreen(state, -h, y).x;
  const std::int16_t right = toScreen(state, h, y).x;
  drawLine(left, row, right, row, discStrokeColour(state, disc, y));
}

// The height of the last stroke of the loop in drawJupiterDisc that falls on
// screen row r, the strokes standing at Y = -L + n × step (n = 0, 1, ...) up
// to L. Where the strokes are finer than a double can tell apart, the top of
// the row's height interval stands for them. False when no stroke falls on r.
bool lastStrokeOnRow(const ProgramState& state, double halfHeight, double step, int r,
                     double& y) {
  const double rowsPerUnit = state.scale * state.aspect;
  double low = -halfHeight;
  double high = halfHeight;
  if (rowsPerUnit == 0) {
    if (nearestPixel(state.centreY) != r) return false;
  } else {
    // Heights whose row is r: centreY - Y rowsPerUnit within r ± 0.5.
    const double atTopEdge = (state.centreY - (r - 0.5)) / rowsPerUnit;
    const double atBottomEdge = (state.centreY - (r + 0.5)) / rowsPerUnit;
    low = std::min(atTopEdge, atBottomEdge);
    high = std::max(atTopEdge, atBottomEdge);
    if (!(high >= -halfHeight && low <= halfHeight)) return false;  // also NaN
    low = std::max(low, -halfHeight);
    high = std::min(high, halfHeight);
  }
  constexpr double kResolvable = 4503599627370496.0;  // 2^52: beyond it the strokes merge
  if (std::isinf(step)) {
    y = -halfHeight;  // a zero scale: the first stroke is the only one
    return true;
  }
  const double n = step > 0 ? std::floor((high + halfHeight) / step) : kResolvable;
  if (!(n < kResolvable)) {
    y = high;
    return true;
  }
  // The bounds above are rounded: move to the last stroke whose row really is r.
  y = -halfHeight + n * step;
  for (int i = 0; i < 2 && y + step <= halfHeight && strokeRow(state, y + step) == r; ++i)
    y += step;
  for (int i = 0; i < 2 && strokeRow(state, y) != r; ++i) y -= step;
  return y >= -halfHeight && strokeRow(state, y) == r;
}

}  // namespace

std::int16_t nearestPixel(double value) {
  if (std::isnan(value)) return kOffScreenPixel;
  const double nearest = std::nearbyint(value);  // default rounding: halves to even
  if (nearest <= -32768.0) return -32768;
  if (nearest >= 32767.0) return 32767;
  return static_cast<std::int16_t>(nearest);
}

ScreenPoint toScreen(const ProgramState& state, double x, double y) {
  return {nearestPixel(x * state.scale + state.centreX),
          nearestPixel(state.centreY - y * state.scale * state.aspect)};
}

void redrawPicture(const ProgramState& state, const FrameSky& sky) {
  clearScreen();
  drawJupiterDisc(state, sky.disc);
  drawFieldFrame(state);
}

// L = a / (1.01 (a/b)) = b / 1.01 for the equatorial radius a and polar
// radius b: the drawn disc stops just short of the poles.
double discHalfHeight(const DiscOutline& disc) {
  const DiscShape shape = shapeOf(disc);
  return shape.equatorialRadius / (kHeightFactor * shape.axisRatio);
}

std::int16_t discStrokeColour(const ProgramState& state, const DiscOutline& disc, double y) {
  const double halfHeight = discHalfHeight(disc);
  const Belt* belts = state.southUp ? kSouthUpBelts : kNorthUpBelts;
  for (int i = 0; i < 4; ++i)
    if (belts[i].from * halfHeight < y && y < belts[i].to * halfHeight) return colours::kDarkGrey;
  return colours::kLightGrey;
}

// Jupiter's disc as horizontal strokes from Y = -L upwards, each at the sum
// of the last Y and the step s = 0.6 / scale (0.6 of a pixel row, so no row
// inside the disc is skipped), while Y <= L. Strokes run from the bottom of
// the disc up the screen; a later stroke on the same row overwrites an
// earlier one. At the start scale the step is exactly 2 disc units and 92
// strokes are drawn.
//
// Where that loop cannot run, the disc is drawn one stroke per screen row:
// a scale that is not finite and positive (the loop would never end or has
// no meaning), a step too small to advance Y, or more than kMaxStrokes
// strokes (repeated zooming).
int drawJupiterDisc(const ProgramState& state, const DiscOutline& disc) {
  const double halfHeight = discHalfHeight(disc);
  const double step = kStrokeRows / state.scale;
  const bool loopRuns = state.scale > 0 && std::isfinite(state.scale) &&
                        -halfHeight + step != -halfHeight && halfHeight + step != halfHeight &&
                        2 * halfHeight / step <= kMaxStrokes;
  if (!loopRuns) return drawJupiterDiscByRows(state, disc);
  int count = 0;
  for (double y = -halfHeight; y <= halfHeight; y += step) {
    drawStroke(state, disc, y, strokeRow(state, y));
    ++count;
  }
  return count;
}

// Each screen row gets the stroke that the loop of drawJupiterDisc would
// have left on it last. At a negative scale the strokes are counted from -L
// upwards with the step's size.
int drawJupiterDiscByRows(const ProgramState& state, const DiscOutline& disc) {
  const double halfHeight = discHalfHeight(disc);
  if (!(halfHeight >= 0) || !std::isfinite(halfHeight) || std::isnan(state.scale * state.aspect))
    return 0;
  const double step = std::fabs(kStrokeRows / state.scale);
  int count = 0;
  for (int r = 0; r < kScreenHeight; ++r) {
    double y = 0;
    if (!lastStrokeOnRow(state, halfHeight, step, r, y)) continue;
    drawStroke(state, disc, y, static_cast<std::int16_t>(r));
    ++count;
  }
  return count;
}

// The field frame in dark grey, drawn after the disc so that its lines lie
// over it, with a tick one pixel inside each edge at every grid position.
void drawFieldFrame(const ProgramState& state) {
  const int left = state.fieldFrame[0];
  const int right = state.fieldFrame[1];
  const int top = state.fieldFrame[2];
  const int bottom = state.fieldFrame[3];
  drawLine(left, top, right, top, colours::kDarkGrey);
  drawLine(right, top, right, bottom, colours::kDarkGrey);
  drawLine(right, bottom, left, bottom, colours::kDarkGrey);
  drawLine(left, bottom, left, top, colours::kDarkGrey);
  for (const std::int16_t x : state.tickX) {
    setPixel(x, top + 1, colours::kDarkGrey);
    setPixel(x, bottom - 1, colours::kDarkGrey);
  }
  for (const std::int16_t y : state.tickY) {
    setPixel(left + 1, y, colours::kDarkGrey);
    setPixel(right - 1, y, colours::kDarkGrey);
  }
}

}  // namespace galilean
