// A reward that flies to its counter as up to ten icons, each of which credits its share when it lands.
#pragma once

#include <functional>

#include "engine/scene/template.h"

namespace ember {

struct FlyingReward {
  int value = 0;
  Vec2 from{0}, to{0};  // Canvas units.
  std::function<void(int share)> credit;
  Action oneDone, allDone;
};

// `icon` has an Fx_ClampItem at its root; `parent` covers the canvas.
void FlyReward(const Template& icon, Node& parent, const FlyingReward& reward);

}  // namespace ember
