// What an animation decides at one moment: how every bone departs from its place in the rig, and what every slot shows.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/math.h"

namespace ember {

inline constexpr int kNoPart = -1;

struct Pose {
  enum Channel { kX, kY, kAngle, kScaleX, kScaleY, kBoneChannels };
  enum SlotChannel { kRed, kGreen, kBlue, kAlpha, kSlotChannels };

  std::vector<float> values;  // The channels of each bone, then those of each slot.
  std::vector<int> parts;     // By slot.

  static std::size_t BoneIndex(int bone, int channel) { return bone * kBoneChannels + channel; }
  std::size_t SlotIndex(int slot, int channel) const {
    return values.size() - (parts.size() - slot) * kSlotChannels + channel;
  }

  Vec2 Offset(int bone) const { return {values[BoneIndex(bone, kX)], values[BoneIndex(bone, kY)]}; }
  float Angle(int bone) const { return values[BoneIndex(bone, kAngle)]; }
  Vec2 Scale(int bone) const { return {values[BoneIndex(bone, kScaleX)], values[BoneIndex(bone, kScaleY)]}; }
  Color Tint(int slot) const;

  // Bones turn the short way round, and the slots take the other's parts at once.
  void BlendTowards(const Pose& other, float weight);
};

}  // namespace ember
