/*
 * Runs both fades through one tween and numbers them, so that only the latest moves the alpha or
 * turns the node off.
 */
#include "core/curtain.h"

#include <utility>

#include "engine/scene/tween.h"

namespace ember {

void Curtain::FadeIn(Action done) {
  // A node that is still on keeps its alpha, so a fade-out cut short turns back without a jump.
  if (!GetNode().ActiveSelf()) GetNode().alpha = 0;
  SetActive(true);
  Fade(1, std::move(done));
}

void Curtain::FadeOut(Action done) { Fade(0, std::move(done)); }

void Curtain::Fade(float to, Action done) {
  const int fade = ++fades;
  const auto show = [this, fade](float alpha) {
    if (fade == fades) GetNode().alpha = alpha;
  };
  TweenValue(*this, GetNode().alpha, to, kFadeSeconds, show)
      .Unscaled()
      .OnComplete([this, fade, to, done = std::move(done)] {
        if (done) Guarded(done);
        // Comes after done, which may itself start a fade-in: the numbers then differ and the node
        // stays on.
        if (fade == fades && to == 0) SetActive(false);
      });
}

}  // namespace ember
