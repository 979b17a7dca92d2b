// Turns over one won card of hero fragments, and may offer a video that grants them once more. It stays open until the
// card has turned, and while the video runs.
#pragma once

#include "engine/ui/button.h"
#include "shop/rewards/card_item.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"
#include "ui/params/hero_params.h"

namespace ember {

class PopupShowCardHero final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnShown() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void ItemComplete();
  Routine WaitTaptap();
  void OnX2();
  void SetReadyClose(bool ready);

  Ref<CardItem> cardItem;
  Ref<Button> btnVideoX2;
  Ref<Node> objTaptap;
  PopupShowCardHeroParams won;
  bool isReadyClose = false;
  VideoOffer video;
};

}  // namespace ember
