#include "almanac/phenomenon_search.h"

#include "almanac/design_theory.h"
#include "almanac/phenomenon_search_steps.h"

namespace galilean {

// The theories the almanac searches.
template std::vector<PhenomenonInterval> findPhenomena(const DesignTheory&, Body, double, double);

}  // namespace galilean
