#include "sky/sky_source.h"

namespace galilean {

void skyForRedraw(SkySource& source, FrameSky& sky, double centuries, bool southUp) {
  if (source.theory == Theory::Modern) {
    sky = modernSky(source.modern, centuries, southUp);
  } else {
    designEphemeris(source.design, sky, centuries);
  }
}

void skyForFrame(SkySource& source, FrameSky& sky, double centuries, bool southUp, bool updateStates) {
  if (source.theory == Theory::Modern) {
    sky = modernSky(source.modern, centuries, southUp);
  } else {
    designSatellites(source.design, sky, centuries, southUp, updateStates);
  }
}

FrameSky skyAhead(SkySource& source, const FrameSky& sky, double centuries, bool southUp, bool updateStates) {
  if (source.theory == Theory::Modern) return modernSky(source.modern, centuries, southUp);
  DesignSkyWork work = source.design;
  FrameSky ahead = sky;
  designSatellites(work, ahead, centuries, southUp, updateStates);
  return ahead;
}

const char* theoryName(Theory theory) { return theory == Theory::Modern ? "modern" : "design"; }

}  // namespace galilean
