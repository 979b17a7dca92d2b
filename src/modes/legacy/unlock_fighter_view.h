// The older screen that shows a newly won fighter whole, with its aura, name and portrait. Nothing in the game switches
// to it.
#pragma once

#include "modes/legacy/legacy_view.h"

namespace ember {

class FxHero;
class Image;
class Skeleton;
class Text;

class UnlockFighterView final : public LegacyView {
 public:
  void Setup(const ViewParams& params) override;
  void OnOK();

  void Bind(Binder& fields) override;

 private:
  Ref<Image> newFighterImage;  // The won fighter's portrait.
  Ref<Skeleton> newFighterFigure;
  Ref<FxHero> newFighterAura;
  Ref<Text> txtNewFighterName;
};

}  // namespace ember
