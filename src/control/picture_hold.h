// Frames that follow the clock show the sky of the clock's instant however
// seldom they are drawn, and in real time the picture changes by a pixel only
// every few seconds. After each such frame the program looks ahead, a
// sixtieth of a second of the clock at a time (the frames of a 60 Hz
// display), for the first frame that would show anything else, and tells the
// console how long the picture holds (holdPicture). A window can then sleep
// until that frame or a key instead of drawing frames that change nothing,
// and still show each change when a 60 Hz display would.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "display/picture.h"
#include "sky/frame_sky.h"
#include "state/constants.h"
#include "state/view_options.h"

namespace galilean {

struct Program;

// Everything a plain frame shows that can change from one frame to the next
// while no key is pressed: where the eight dots stand as plotted (a hidden
// one parked), the date and the two numbers of row 2, and whether the next
// frame is a full redraw. A shadow on the disc counts at its pixel even while
// it is hidden behind its satellite, since the colour it saves there is put
// back on pixel (0, 0). Rows 3 and 4 are compared on their own
// (magnitudeRowsChange).
struct FrameLook {
  std::array<ScreenPoint, 4> moonDots{};
  std::array<ScreenPoint, 4> shadowDots{};
  double calendarMonth = 0;
  double calendarDay = 0;
  double calendarYear = 0;
  std::string utText;   // row 2's UT through "##.##"
  std::string grsText;  // row 2's GRS Delta through "####"
  bool redrawDue = false;
  bool operator==(const FrameLook&) const = default;
};

// What the look-ahead keeps from frame to frame: the last frame's look, and
// the clock up to which its picture was found to hold. Only the clock moves
// the picture on between keys, so the finding stands until a key is taken
// (forgetLookAhead) or the picture changes.
struct PictureHold {
  bool haveLook = false;
  FrameLook lastLook;
  bool haveAhead = false;
  double aheadUntil = 0;  // clock (centuries): the first frame that shows otherwise, or the look-ahead's end
};

inline constexpr int kLookAheadFrames = 60;  // a second of the clock
inline constexpr double kLookAheadFrameSeconds = 1.0 / 60;
inline constexpr double kHoldMarginSeconds = 0.001;  // the clock's resolution: wake just past the change

// The look of a plain frame at `centuries` with the sky `sky`.
FrameLook frameLook(const Program& program, const FrameSky& sky, double centuries, const ViewOptions& view);

// After a frame that follows the clock: the seconds from now for which its
// picture holds, 0 while it is still settling (it showed otherwise than the
// frame before, which the next frame may still change: a dot's saved colour
// follows it by a frame) or when the next frame is a full redraw.
double pictureHoldSeconds(Program& program, const ViewOptions& view);

// A key was taken: what it changed (the pace, the scale, the start) makes
// the look-ahead stale.
void forgetLookAhead(PictureHold& hold);

}  // namespace galilean
