// What the program says about its picture for the backends: the marks an
// edition may draw over it, kept until the next frame's, what its polls are
// for, and how long the picture holds; read by the backends and the tests.
#include "console/console.h"
#include "console/console_harness.h"
#include "console/surface.h"

namespace galilean {

namespace {
PictureMarks marks;  // static storage: a frame's marks are copied, nothing is allocated
PollPurpose purpose = PollPurpose::SteppedFrames;
double hold = 0;  // seconds, for the coming poll
}  // namespace

void showPictureMarks(const PictureMarks& shown) { marks = shown; }

const PictureMarks& pictureMarks() { return marks; }

void setPollPurpose(PollPurpose said) { purpose = said; }

PollPurpose pollPurpose() { return purpose; }

void holdPicture(double seconds) { hold = seconds; }

double takePictureHold() {
  const double seconds = hold;
  hold = 0;
  return seconds;
}

void resetPictureMarks() {
  marks = PictureMarks{};
  purpose = PollPurpose::SteppedFrames;
  hold = 0;
}

}  // namespace galilean
