// How an edition may show the sky besides its usual view: switches chosen on
// the command line (galilean --mirror, galilean-headless --mirror) and fixed
// for the run. They are no part of the program record, which holds what they
// change (the orientation labels, the dots as drawn) but never the switches
// themselves; the default is the usual view.
#pragma once

namespace galilean {

struct ViewOptions {
  // East and west exchanged, as the field looks through a star diagonal: the
  // diagonal's mirror turns the picture over about the north-south line, so
  // a moon east of Jupiter shows on the other side. Jupiter's disc, its
  // belts, the ticks and the grid are the same either way round.
  bool mirrored = false;
  // Each moon's initial (I, E, G, C) beside its dot and the compass points
  // (N, S, E, W) at the frame's edges, drawn over the picture by the window
  // (galilean --labels), never into the program's own pixels.
  bool labels = false;
};

}  // namespace galilean
