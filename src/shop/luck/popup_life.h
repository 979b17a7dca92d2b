// Refills lives, for gems or, three times a day, for a video.
#pragma once

#include <string>

#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class PopupLife final : public BaseDialog {
 public:
  void Localize() override;
  void WalkIn() override;
  void WalkOut() override { isRefilling = false; }

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  void OnBack() override;
  void OnGem();
  void OnFree();
  void Refill();
  void ShowNextLife(std::string time);

  Ref<Text> txtRemaining, txtDesc, txtPrice, txtRefill;
  Ref<Node> tfDogtag, btnFree;
  VideoOffer video;
  std::string shownTime;     // Empty while the lives are full.
  bool isRefilling = false;  // Lives are in the air, and a second press buys no more.
};

}  // namespace ember
