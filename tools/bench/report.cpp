/*
 * Prints figures as they are given and keeps a sentence for each one out of bounds until AllMet
 * tells them; a miss does not stop the run.
 */
#include "bench/report.h"

#include <cstdio>

#include <fmt/core.h>

namespace ember::bench {

void Report::Note(std::string_view name, double value, int decimals) {
  fmt::print("{}: {:.{}f}\n", name, value, decimals);
  std::fflush(stdout);  // A long run shows its figures as they come.
}

void Report::AtMost(std::string_view name, double value, double bound, int decimals) {
  Note(name, value, decimals);
  // The unrounded value is compared, and one equal to the bound passes: 12.4 against 12 with no
  // decimals is a miss, though it prints as 12.
  if (value > bound)
    misses.push_back(fmt::format("{} is {:.{}f}, above its bound of {}", name, value, decimals, bound));
}

void Report::AtLeast(std::string_view name, double value, double bound, int decimals) {
  Note(name, value, decimals);
  if (value < bound)
    misses.push_back(fmt::format("{} is {:.{}f}, below its bound of {}", name, value, decimals, bound));
}

bool Report::AllMet() const {
  for (const std::string& miss : misses) fmt::print(stderr, "{}\n", miss);
  return misses.empty();
}

}  // namespace ember::bench
