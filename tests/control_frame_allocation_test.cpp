// Nothing is allocated while the program animates: between two polls of the
// keyboard with no key pressed, the plain and the full-redraw frames make no
// heap allocation. Global operator new is counted for the whole program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "calendar/utc_clock.h"
#include "console/console.h"
#include "console/console_harness.h"
#include "control_test_support.h"


namespace galilean {
namespace {

// Runs the session (its frames already queued), counting the allocations made
// up to each poll that is not a wait, and expects none between two such polls
// after the first frame. afterPoll runs at every poll, waits included.
void expectNoAllocationsBetweenPolls(Program& program, test::Session& session, std::size_t frames,
                                     const std::string& label, const std::function<void()>& afterPoll = {}) {
  session.polls.reserve(1000);
  std::vector<long> counts;
  counts.reserve(1000);
  session.observe = [&](test::Session&, bool waiting) {
    if (!waiting) counts.push_back(test::allocationCount());
    if (afterPoll) afterPoll();
  };
  test::runSession(program, session);
  ASSERT_EQ(counts.size(), frames + 1) << label;
  for (std::size_t k = 2; k < counts.size(); ++k)
    EXPECT_EQ(counts[k] - counts[k - 1], 0) << label << ": allocations between polls " << k - 1 << " and " << k;
  resetConsole();
}

TEST(FrameAllocation, FramesAllocateNothing) {
  struct Case {
    const char* date;
    const char* clock;
    const char* seconds;
    Theory theory;
    const char* label;
  };
  // One hour: plain frames only; 30 days: every other frame a full redraw.
  // In the modern theory a mutual event (2026 December 24, 04:07 UT,
  // Ganymede occults Io) rewrites rows 3 and 4 as Io's magnitude drops.
  const Case cases[] = {
      {"12,16,1992", "0", "3600", Theory::Design, "plain frames"},
      {"12,16,1992", "0", "2592000", Theory::Design, "full-redraw frames"},
      {"12,16,1992", "0", "3600", Theory::Modern, "plain frames, modern theory"},
      {"12,16,1992", "0", "2592000", Theory::Modern, "full-redraw frames, modern theory"},
      {"12,24,2026", "4.07", "20", Theory::Modern, "a mutual event, modern theory"},
  };
  for (const Case& c : cases) {
    Program program;
    test::prepareState(program);
    program.source.theory = c.theory;
    test::Session session;
    session.startDate(c.date, c.clock, c.seconds).frames(60);
    expectNoAllocationsBetweenPolls(program, session, 60, c.label);
  }
}

// In real time each frame also looks ahead for the first frame that shows
// otherwise (a second of frames, computed on copies): that allocates nothing
// either. The clock moves on a sixtieth of a second a poll.
TEST(FrameAllocation, FramesThatFollowTheClockAllocateNothing) {
  for (Theory theory : {Theory::Design, Theory::Modern}) {
    Program program;
    test::prepareState(program);
    program.source.theory = theory;
    fixUtc({1, 3, 2027, 21, 27, 7, 0});
    program.start = {true, clockCenturies(), kRealTimeStepCenturies, true, false};
    test::Session session;
    session.frames(300);
    expectNoAllocationsBetweenPolls(program, session, 300, theoryName(theory), [] { advanceFixedClock(1.0 / 60); });
    releaseUtc();
  }
}

}  // namespace
}  // namespace galilean
