/*
 * Runs an endless loop that slides a highlight across its parent and fades it in and out on the
 * way. Without the optional child no loop starts.
 */
#include "ui/effects/ui_flash_fx.h"

#include <cmath>

#include "engine/base/ease.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"

namespace ember {

void UIFlashFX::Bind(Binder& fields) {
  fields.Value("Duration", Duration);
  fields.Value("Interval", Interval);
  if (fields.OptionalChild("UIFlashFX", mFlashFX)) mFXInitPos = mFlashFX->GetNode().position;
}

void UIFlashFX::OnActivate() {
  if (mFlashFX) Start(Sweep());
}

// Stepped by hand, since a tween for each sweep would allocate on a screen at rest.
Routine UIFlashFX::Sweep() {
  mFlashFX->tint.a = 0;
  // A random first wait keeps buttons that appear together from flashing in step.
  co_await RealSeconds(Random::Looks().Value());
  for (;;) {
    for (float time = 0; time < Duration; time += Time::kStep) {
      const float progress = time / Duration;
      // The alpha rises from 0 to 0.8 at half time and falls back. The eased position is then
      // already three quarters of the way across.
      mFlashFX->tint.a = 0.8f * Eased(Ease::OutQuad, 1 - std::abs(2 * progress - 1));
      mFlashFX->GetNode().position = Lerp(mFXInitPos, -mFXInitPos, Eased(Ease::OutQuad, progress));
      co_await NextFrame();
    }
    mFlashFX->tint.a = 0;
    // Interval runs from start to start, so the defaults of 3 and 0.7 leave a pause of 2.3
    // seconds.
    co_await RealSeconds(Interval - Duration);
  }
}

}  // namespace ember
