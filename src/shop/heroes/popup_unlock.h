// The celebration of an evolution, or of a new hero, whom it also unlocks and selects. It cannot be left before its
// effect has played.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "shop/heroes/hero_ui_manager.h"
#include "ui/base_dialog.h"

namespace ember {

class PopupUnlock final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override;
  void OnShown() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnShowUnlock() const;
  void OnEventFxUpgrade();
  void OnComplete(std::string_view animation);

  Ref<HeroUIManager> heroUI;
  Ref<Skeleton> skeletonFx;
  Ref<ClipAnimation> anim_showinfo;
  Ref<Node> btnBack, tfChar, tfInfo;
  Ref<Text> txtName, txtDmg, txtHp, txtKI, txtSpeed, txtRank, txtLevel;
  Ref<Image> imgRank;
  std::vector<Ref<Graphic>> rankLights;
  int ID = 0;
  bool isRankup = false;
};

}  // namespace ember
