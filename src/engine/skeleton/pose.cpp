/*
 * Reads slot tints out of a pose, held to 0 to 1, and blends one pose into another of the same
 * layout.
 */
#include "engine/skeleton/pose.h"

#include <cmath>

namespace ember {

Color Pose::Tint(int slot) const {
  const auto channel = [&](int which) { return Clamp01(values[SlotIndex(slot, which)]); };
  return {channel(kRed), channel(kGreen), channel(kBlue), channel(kAlpha)};
}

void Pose::BlendTowards(const Pose& other, float weight) {
  // Brings each angle within 180 degrees of its goal: 350 heading for 10 becomes -10.
  for (std::size_t i = kAngle; i < SlotIndex(0, 0); i += kBoneChannels)
    values[i] = other.values[i] + std::remainder(values[i] - other.values[i], 360.f);
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = Lerp(values[i], other.values[i], weight);
  parts = other.parts;
}

}  // namespace ember
