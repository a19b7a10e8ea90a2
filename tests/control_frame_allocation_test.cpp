// Nothing is allocated while the program animates: between two polls of the
// keyboard with no key pressed, the plain and the full-redraw frames make no
// heap allocation. Global operator new is counted for the whole program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "allocation_counter.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control_test_support.h"


namespace galilean {
namespace {

TEST(FrameAllocation, FramesAllocateNothing) {
  struct Case {
    const char* seconds;
    const char* label;
  };
  // One hour: plain frames only; 30 days: every other frame a full redraw.
  for (const Case& c : {Case{"3600", "plain frames"}, Case{"2592000", "full-redraw frames"}}) {
    ProgramState state;
    test::prepareState(state);
    test::Session session;
    session.polls.reserve(1000);
    std::vector<long> counts;
    counts.reserve(1000);
    session.observe = [&](test::Session&, bool waiting) {
      if (!waiting) counts.push_back(test::allocationCount());
    };
    session.startDate("12,16,1992", "0", c.seconds).frames(60);
    test::runSession(state, session);
    ASSERT_EQ(counts.size(), 61u) << c.label;
    for (std::size_t k = 2; k < counts.size(); ++k)
      EXPECT_EQ(counts[k] - counts[k - 1], 0) << c.label << ": allocations between polls " << k - 1 << " and " << k;
    resetConsole();
  }
}

}  // namespace
}  // namespace galilean
