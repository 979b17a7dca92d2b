// Sweeps its child "UIFlashFX" from where it stands to the opposite side, now and then: <ButtonFlash/> in a button.
#pragma once

#include "engine/render/image.h"

namespace ember {

class UIFlashFX final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  Routine Sweep();

  float Duration = 0.7f, Interval = 3;  // Seconds of one sweep, and from one to the next.
  Ref<Image> mFlashFX;
  Vec2 mFXInitPos{0};
};

}  // namespace ember
