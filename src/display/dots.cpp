#include "display/dots.h"

#include "console/console.h"
#include "display/picture.h"

namespace galilean {

namespace {

// Of the phenomenon kinds, transit is not consulted here: a satellite in
// front of the disc is simply drawn over it.

// A dot that must not be seen waits at pixel (0, 0), the top-left corner of
// the screen outside the picture, and is restored and drawn there like any
// other dot.
constexpr ScreenPoint kParked{0, 0};

void park(DotTrack& dot) {
  dot.currentX = kParked.x;
  dot.currentY = kParked.y;
}

// Dots outside the field frame are parked; the frame's own lines count as
// inside. Positions beyond the 16-bit range have saturated far outside it.
bool insideFrame(const ProgramState& state, ScreenPoint pixel) {
  return pixel.x >= state.fieldFrame[0] && pixel.x <= state.fieldFrame[1] && pixel.y >= state.fieldFrame[2] &&
         pixel.y <= state.fieldFrame[3];
}

// Puts back the colour the dot covered in the last frame (not while trails
// are kept).
void restorePrevious(const ProgramState& state, const DotTrack& dot) {
  if (!state.trailsOn) setPixel(dot.previousX, dot.previousY, dot.savedColour);
}

void place(DotTrack& dot, ScreenPoint point) {
  dot.currentX = point.x;
  dot.currentY = point.y;
}

// The offset X across the picture as the view shows it: a star diagonal's
// mirror exchanges east and west about Jupiter's centre. -X maps to the
// pixel nearest(centreX - X scale), the mirror image of nearest(X scale +
// centreX) about Jupiter's centre pixel.
double shownX(const ViewOptions& view, double x) { return view.mirrored ? -x : x; }

// Each moon where its dot stands, unless the dot is parked on the corner
// (hidden, or outside the field), and the frame's instant.
PictureMarks marksOf(const ProgramState& state, const ViewOptions& view) {
  PictureMarks marks;
  for (int m = 0; m < 4; ++m) {
    const DotTrack& dot = state.moonDots[m];
    marks.moons[m] = {dot.currentX, dot.currentY, !(dot.currentX == 0 && dot.currentY == 0)};
  }
  marks.southUp = state.southUp;
  marks.mirrored = view.mirrored;
  marks.centuries = state.centuries;
  marks.named = view.labels;
  return marks;
}

}  // namespace

// All dots move to their new pixels first, then each satellite's dot is
// plotted before its shadow's. Order matters where dots meet: a dot drawn
// later saves the colour of one drawn earlier in the same frame and puts it
// back in the next. Then the moons' places go to the console as the marks an
// edition may name over the picture.
void plotSatellites(ProgramState& state, const FrameSky& sky, const ViewOptions& view) {
  for (int m = 0; m < 4; ++m) {
    place(state.moonDots[m], moonDotPixel(state, sky.moons[m], view));
    place(state.shadowDots[m], shadowDotPixel(state, sky.moons[m], view));
  }
  for (int m = 0; m < 4; ++m) {
    plotMoonDot(state, sky, m);
    plotShadowDot(state, sky, m);
  }
  showPictureMarks(marksOf(state, view));
}

ScreenPoint moonDotPixel(const ProgramState& state, const MoonSky& moon, const ViewOptions& view) {
  return toScreen(state, shownX(view, moon.viewX), moon.viewY);
}

ScreenPoint shadowDotPixel(const ProgramState& state, const MoonSky& moon, const ViewOptions& view) {
  return toScreen(state, shownX(view, moon.shadowX), moon.shadowY);
}

// The satellite is hidden behind the disc or in Jupiter's shadow; otherwise
// it is drawn in its own colour, over the disc when it is in transit.
ScreenPoint moonDotPlace(const ProgramState& state, const MoonSky& moon, ScreenPoint pixel) {
  if (moon.states[kOcculted] == 1 || moon.states[kEclipsed] == 1) return kParked;
  return insideFrame(state, pixel) ? pixel : kParked;
}

void plotMoonDot(ProgramState& state, const FrameSky& sky, int moon) {
  DotTrack& dot = state.moonDots[moon];
  restorePrevious(state, dot);
  place(dot, moonDotPlace(state, sky.moons[moon], {dot.currentX, dot.currentY}));
  dot.savedColour = getPixel(dot.currentX, dot.currentY);
  setPixel(dot.currentX, dot.currentY, state.moonTable[moon].colour);
}

// The shadow is drawn in black while it falls on the disc. In the program's
// own theory a shadow whose offset from its satellite's pixel sums to zero,
// (0, 0), (+1, -1), (-3, +3) and so on, is parked after its colour has been
// saved, so it keeps the colour of the pixel where it would have stood, and
// with trails off the next frame puts that colour on pixel (0, 0). In the
// modern theory only a shadow on its own satellite's pixel is parked so: the
// satellite stands in front of its shadow there, and every other shadow on
// the disc is drawn, as the almanac lists it.
ScreenPoint shadowDotPlace(const ProgramState& state, const MoonSky& moon, ScreenPoint pixel) {
  if (moon.states[kShadowOnDisc] == 0) return kParked;
  return insideFrame(state, pixel) ? pixel : kParked;
}

bool shadowHidden(Theory theory, ScreenPoint shadow, ScreenPoint satellite) {
  const int dx = shadow.x - satellite.x;
  const int dy = shadow.y - satellite.y;
  return theory == Theory::Modern ? dx == 0 && dy == 0 : dx + dy == 0;
}

void plotShadowDot(ProgramState& state, const FrameSky& sky, int moon) {
  DotTrack& shadow = state.shadowDots[moon];
  const DotTrack& satellite = state.moonDots[moon];
  restorePrevious(state, shadow);
  place(shadow, shadowDotPlace(state, sky.moons[moon], {shadow.currentX, shadow.currentY}));
  shadow.savedColour = getPixel(shadow.currentX, shadow.currentY);
  if (shadowHidden(sky.theory, {shadow.currentX, shadow.currentY}, {satellite.currentX, satellite.currentY}))
    park(shadow);
  setPixel(shadow.currentX, shadow.currentY, colours::kBlack);
}

// After a redraw nothing of the old dots is on the screen: the first restore
// writes colour 0 on pixel (0, 0). The current positions stay.
void resetDots(ProgramState& state) {
  for (auto* dots : {&state.moonDots, &state.shadowDots})
    for (DotTrack& dot : *dots) {
      dot.previousX = 0;
      dot.previousY = 0;
      dot.savedColour = 0;
    }
}

void advanceDots(ProgramState& state) {
  for (auto* dots : {&state.moonDots, &state.shadowDots})
    for (DotTrack& dot : *dots) {
      dot.previousX = dot.currentX;
      dot.previousY = dot.currentY;
    }
}

}  // namespace galilean
