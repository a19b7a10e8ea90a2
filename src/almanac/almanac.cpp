#include "almanac/almanac.h"

#include "almanac/almanac_steps.h"
#include "almanac/design_theory.h"

namespace galilean {

Almanac buildAlmanac(const AlmanacRequest& request) { return buildAlmanac(DesignTheory{}, request); }

// The program's own theory; modern_almanac.cpp makes the modern one's.
template Almanac buildAlmanac(const DesignTheory&, const AlmanacRequest&);

}  // namespace galilean
