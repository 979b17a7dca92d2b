// Resident memory, as the kernel counts it for this process.
#pragma once

#include <string_view>

namespace ember::bench {

// A line of /proc/self/status in megabytes: "VmRSS" now, "VmHWM" the most so far.
double StatusMegabytes(std::string_view field);

// How much more is resident after the 100th fight than after the 10th, all in one run of the game that goes home
// between them and draws now and then, so that the fights' pictures are loaded too.
double GrowthOverFights();

}  // namespace ember::bench
