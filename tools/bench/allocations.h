// Counts the program's heap allocations through operator new, which this program replaces.
#pragma once

#include <cstdint>

namespace ember::bench {

std::int64_t AllocationsSoFar();
// Allocations in the steps of a fight in which neither fighter does anything.
std::int64_t IdleFightAllocations();

}  // namespace ember::bench
