// One talent's medallion on the roulette: its picture and level, and a tip when it is tapped.
#pragma once

#include "core/game_enums.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace ember {

class ClipAnimation;

class TalentNode final : public Component {
 public:
  ETalent talent{};
  Ref<Button> btnTalent;
  Ref<Image> imgBg, imgIcon;

  void Show();
  void Light(bool lit);
  void OnUpgrade();  // Shows the level that was just reached.

  void Bind(Binder& fields) override;

 private:
  void OnClick() const;

  Ref<Text> txtLevel;
  Ref<Node> objLock, objLevel, objLit;
  Ref<ClipAnimation> anim;
};

}  // namespace ember
