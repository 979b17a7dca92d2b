// A gift for watching videos. It counts them twice: towards its cost, which may take days, and against a daily limit.
#pragma once

#include <string>

#include "core/game_enums.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class FreeGiftItem final : public Component {
 public:
  void OnShow();

  void Bind(Binder& fields) override;

 private:
  bool IsSpent() const;
  void OnShowReward();
  void OnCollectReward();

  CurrencyType currencyItem = CurrencyType::ZENIE;
  int value = 0;
  int cost = 1, max_value_daily = 1;  // Videos.
  bool isSaveValue = false;           // It pays once; else every further video of the day pays too.
  std::string key, keyDaily;          // The preferences that count the videos.
  std::string videoLocation;
  std::string sprite_black, sprite_enable;
  Ref<Image> imgBG, imgProgress;
  Ref<Text> txtRemaining, costProgress;
  Ref<Node> objAnim;
  VideoOffer video;
};

}  // namespace ember
