// What the program says about its picture for the backends: the marks an
// edition may draw over it, kept until the next frame's, and what its polls
// are for; read by the backends and the tests.
#include "console/console.h"
#include "console/console_harness.h"
#include "console/surface.h"

namespace galilean {

namespace {
PictureMarks marks;  // static storage: a frame's marks are copied, nothing is allocated
PollPurpose purpose = PollPurpose::SteppedFrames;
}  // namespace

void showPictureMarks(const PictureMarks& shown) { marks = shown; }

const PictureMarks& pictureMarks() { return marks; }

void setPollPurpose(PollPurpose said) { purpose = said; }

PollPurpose pollPurpose() { return purpose; }

void resetPictureMarks() {
  marks = PictureMarks{};
  purpose = PollPurpose::SteppedFrames;
}

}  // namespace galilean
