// The marks the program hands over for an edition to draw over the picture:
// kept until the next frame's, read by the backends and the tests.
#include "console/console.h"
#include "console/console_harness.h"
#include "console/surface.h"

namespace galilean {

namespace {
PictureMarks marks;  // static storage: a frame's marks are copied, nothing is allocated
}  // namespace

void showPictureMarks(const PictureMarks& shown) { marks = shown; }

const PictureMarks& pictureMarks() { return marks; }

void resetPictureMarks() { marks = PictureMarks{}; }

}  // namespace galilean
