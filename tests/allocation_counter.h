// A count of heap allocations for the tests that check a path allocates
// nothing. allocation_counter.cpp replaces the global operator new and
// delete (every form) for the test program it is linked into; add it to the
// program's sources.
#pragma once

namespace galilean::test {

// Every allocation through a global operator new since the program began.
long allocationCount();

// While watching, allocations are also counted in watchedAllocations() and
// the call stacks of the first few are kept, to tell where they come from.
void watchAllocations(bool on);
bool watchingAllocations();
long watchedAllocations();
void resetWatchedAllocations();
void printWatchedAllocationStacks();  // to standard error

}  // namespace galilean::test
