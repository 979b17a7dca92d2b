// The older screen that showed a newly won fighter's picture. Nothing in the game switches to it.
#pragma once

#include "modes/legacy/legacy_view.h"

namespace ember {

class Image;

class UnlockFighterView final : public LegacyView {
 public:
  void Setup(const ViewParams& params) override;
  void OnOK();

  void Bind(Binder& fields) override;

 private:
  Ref<Image> newFighterImage;
};

}  // namespace ember
