// The searches and the almanac made for the modern theory.
#include "almanac/almanac_steps.h"
#include "almanac/modern_theory.h"
#include "almanac/phenomenon_search_steps.h"

namespace galilean {

template std::vector<PhenomenonInterval> findPhenomena(const ModernTheory&, Body, double, double);
template Almanac buildAlmanac(const ModernTheory&, const AlmanacRequest&);

}  // namespace galilean
