// Takes the touches on exactly its rectangle, like a Blocker, and reports a tap: "tap anywhere to go on".
#pragma once

#include "engine/ui/touch_target.h"

namespace ember {

class TapArea final : public TouchTarget {
 public:
  Action onTap;

  void Bind(Binder& fields) override;
  void OnTouchUp(const Touch& touch) override;
};

}  // namespace ember
