#pragma once

#include <cstddef>

// Counts heap allocations of the whole benchmark program: linking this library replaces the
// global operator new. Read the count before and after the measured frames.
namespace bench {

long long AllocationCount();

// While watching, every allocation also calls WatchedAllocation, which does nothing: a debugger
// breaks there to see where the allocations of the watched frames come from
// (`gdb -ex 'break bench::WatchedAllocation' -ex 'commands' -ex 'bt' -ex 'c' -ex 'end' ...`).
void WatchAllocations(bool watch);
void WatchedAllocation(std::size_t size);

}  // namespace bench
