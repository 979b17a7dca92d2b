// The draw that every table of chances uses.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>

namespace ember {

// The entry that `fraction` (0 to 1) of the summed weights falls into. None when the walk runs off the table's end,
// which it does when every weight is 0 and for a fraction of exactly 1.
std::optional<int> WeightedIndex(std::span<const int> weights, float fraction);

// Draws from the rules' generator; a walk that runs off the end gives the last entry.
int WeightedDraw(std::span<const int> weights);
inline int WeightedDraw(std::initializer_list<int> weights) {
  return WeightedDraw(std::span<const int>(weights.begin(), weights.size()));
}

}  // namespace ember
