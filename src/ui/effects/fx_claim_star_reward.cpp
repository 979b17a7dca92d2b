/*
 * Plays the opening clip and reports back through the OnOpened handler.
 */
#include "ui/effects/fx_claim_star_reward.h"

#include <utility>

#include "engine/scene/binder.h"

namespace ember {

void FxClaimStarReward::Bind(Binder& fields) {
  fields.Sibling(anim);
  fields.Handler("OnOpened", [this] {
    // Emptied before the call, so a repeated event does nothing and the callback may start a new
    // showing.
    if (const Action complete = std::exchange(OnComplete, nullptr)) complete();
  });
}

void FxClaimStarReward::OnShowAnim(Action onComplete) {
  OnComplete = std::move(onComplete);
  anim->Play("OPEN");
}

}  // namespace ember
