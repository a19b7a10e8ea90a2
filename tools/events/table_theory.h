// The theory a table of galilean-events comes from.
#pragma once

namespace galilean::events {

// The modern ephemeris (UTC; the default), or the program's own short theory
// (the animation's, frame for frame; its time is UT, without Delta T).
enum class TableTheory { Modern, Design };

}  // namespace galilean::events
