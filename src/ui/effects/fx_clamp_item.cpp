/*
 * Moves one icon to its target, reports the landing, then plays out the sparks before removing the
 * node. With useScaleIcon a one-second swell comes first, and the flight starts from its
 * completion.
 */
#include "ui/effects/fx_clamp_item.h"

#include <utility>

#include "engine/scene/binder.h"
#include "engine/scene/tween.h"

namespace ember {

void Fx_ClampItem::Bind(Binder& fields) {
  fields.Child("icon", icon);
  fields.OptionalChild("particleDone", particleDone);
  fields.OptionalChild("txtValue", txtValue);
  fields.Value("useScaleIcon", useScaleIcon);
}

void Fx_ClampItem::OnRun(Vec2 from, Vec2 to, float duration, float delay, Action done, int value) {
  GetNode().SetWorldPosition(from);
  LogInfo("to ({:.2f}, {:.2f})", to.x, to.y);
  if (txtValue) txtValue->SetText(fmt::format("x{}", value));
  if (!useScaleIcon) return Fly(to, duration, delay, std::move(done));

  // The resting scale is kept so that the icon can shrink back to it while it flies; the shrink
  // shares the flight's duration and delay.
  const Vec2 rest = icon->GetNode().scale;
  ScaleTo(icon->GetNode(), rest * 1.5f, 1).Unscaled().OnComplete([this, rest, to, duration, delay, done] {
    ScaleTo(icon->GetNode(), rest, duration).Unscaled().With(Ease::InBack).Delay(delay);
    Fly(to, duration, delay, done);
  });
}

void Fx_ClampItem::Fly(Vec2 to, float duration, float delay, Action done) {
  MoveTo(GetNode(), to, duration).Unscaled().With(Ease::InBack).Delay(delay).OnComplete([this, done = std::move(done)] {
    // The callback runs at landing, ahead of the clean-up, so a credit does not wait for the
    // sparks.
    if (done) Guarded(done);
    Start(End());
  });
}

Routine Fx_ClampItem::End() {
  if (txtValue) txtValue->SetText("");
  icon->SetActive(false);
  if (particleDone) {
    particleDone->Play();
    co_await Until([this] { return !particleDone->IsPlaying(); });
  }
  // Destroyed last, since the particles are a child and would vanish with the node.
  GetNode().Destroy();
}

}  // namespace ember
