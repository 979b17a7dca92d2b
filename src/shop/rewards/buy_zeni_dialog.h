// Hands over one reward (ui/params/currency_params.h) as it opens, and may offer a video that doubles it. Every sixth
// offer triples it, and a game day has seven such videos.
#pragma once

#include <string>

#include "shop/rewards/reward_card.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class BuyZeniDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnShown() override;
  void WalkOut() override;

  void Bind(Binder& fields) override;

 private:
  Routine IEStart();
  void OnX2Rward();
  void ShowVideoOffer(bool offered);

  Ref<RewardCard> card;
  Ref<Node> flightStart, btnExit, btnVideo, btnClaim, objRemaining;
  Ref<Text> txtX2, txtRemaining;

  Reward reward;
  std::string location;
  bool isOwed = false;
  int multiple = 2;  // Of the reward, once the video is watched.
  VideoOffer video;
};

}  // namespace ember
