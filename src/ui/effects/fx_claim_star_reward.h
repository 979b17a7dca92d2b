// The chest that a full star bar earns (the template ui/Effect/StarChest). It rattles and bursts open.
#pragma once

#include "engine/ui/clip_animation.h"

namespace ember {

class FxClaimStarReward final : public Component {
 public:
  void OnShowAnim(Action onComplete);  // `onComplete` runs when the chest stands open.

  void Bind(Binder& fields) override;

 private:
  Ref<ClipAnimation> anim;
  Action OnComplete;
};

}  // namespace ember
