// The figures of one run of the bench: each is printed as `name: value` when it is known, and those that miss their
// bound are told again at the end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ember::bench {

class Report {
 public:
  // A figure for information only.
  void Note(std::string_view name, double value, int decimals = 0);
  // A figure that must not rise above `bound`; Least is for one that must not fall below it.
  void AtMost(std::string_view name, double value, double bound, int decimals = 0);
  void AtLeast(std::string_view name, double value, double bound, int decimals = 0);

  // Tells the misses on standard error. True when there were none.
  bool AllMet() const;

 private:
  std::vector<std::string> misses;
};

}  // namespace ember::bench
