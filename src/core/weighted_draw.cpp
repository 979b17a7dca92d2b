/*
 * Scales the fraction to the sum of the weights and walks the entries, taking each weight off
 * until the rest is smaller than the next one.
 */
#include "core/weighted_draw.h"

#include <numeric>

#include "engine/base/random.h"

namespace ember {

std::optional<int> WeightedIndex(std::span<const int> weights, float fraction) {
  float left = fraction * static_cast<float>(std::accumulate(weights.begin(), weights.end(), 0));
  for (std::size_t i = 0; i < weights.size(); ++i) {
    const auto weight = static_cast<float>(weights[i]);
    // Strictly less, so a weight of 0 is never picked: weights 1, 0, 3 with fraction 0.25 start at
    // 1 and end at index 2.
    if (left < weight) return static_cast<int>(i);
    left -= weight;
  }
  return std::nullopt;
}

int WeightedDraw(std::span<const int> weights) {
  // An empty table gives -1.
  return WeightedIndex(weights, Random::Rules().Value()).value_or(static_cast<int>(weights.size()) - 1);
}

}  // namespace ember
