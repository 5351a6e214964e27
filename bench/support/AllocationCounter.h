#pragma once

// Counts heap allocations of the whole benchmark program: linking this library replaces the
// global operator new. Read the count before and after the measured frames.
namespace bench {

long long AllocationCount();

}  // namespace bench
