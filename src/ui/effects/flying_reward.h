// A reward that flies to its counter as up to ten icons, each of which credits its share when it lands. Each share is
// owed from the start (ui/pending_reward.h), so a game killed in mid-flight credits it at the next launch.
#pragma once

#include <string>

#include "engine/scene/template.h"
#include "ui/reward_credit.h"

namespace ember {

struct FlyingReward {
  RewardKind kind = RewardKind::COIN;
  int value = 0;
  std::string location;  // The source tag of the wallet change.
  Vec2 from{0}, to{0};   // Canvas units.
  Action oneDone, allDone;
};

// `icon` has an Fx_ClampItem at its root; `parent` covers the canvas.
void FlyReward(const Template& icon, Node& parent, const FlyingReward& reward);

}  // namespace ember
