// Coins for showing up, and as many again for a video. It has no index, and nothing opens it.
#pragma once

#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class DailyLoginDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnVideo();
  void Pay(int totalShown);

  int reward_daily = 200;
  Ref<Text> txtReward;
  Ref<Node> btnVideo;
  VideoOffer video;
};

}  // namespace ember
