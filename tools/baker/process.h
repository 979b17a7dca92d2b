// Running outside programs, and running many jobs at once.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ember::baker {

using Command = std::vector<std::string>;

// Runs a program from PATH, with no shell, and returns what it printed. Throws, with that output, if it fails.
std::string Run(const Command& command);

// Calls `job` for every index below `count`, on all cores. Every job runs; the failures are then thrown as one.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace ember::baker
