// One reward for time spent in the game, or its twin that also takes a video.
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class ItemOnlineReward final : public Component {
 public:
  enum class ItemState { COLLECTED, TIMER_COUNTDOWN, WAIT_COLLECT, WAIT_COUNTDOWN };

  static bool IsVideoTaken(int ID);

  int Value() const;  // Coins and gems grow with the campaign.
  void OnShow(ItemState state);
  void OnUpdate();

  void Bind(Binder& fields) override;

 private:
  void OnCollect(int ID);
  void OnCollectVideo(int ID);
  void Pay(bool isX2);
  void ShowSeconds(int seconds);

  CurrencyType currencyType = CurrencyType::ZENIE;
  int baseValue = 0;
  std::vector<std::string> spritesBG;  // By state.
  Ref<Image> imageBG;
  Ref<Node> imgArrow, objCollect, objTimer, objDone;
  Ref<Text> txtTimer, txtValue;
  Ref<ClipAnimation> animClock;
  ItemState itemState = ItemState::WAIT_COUNTDOWN;
  VideoOffer video;
};

}  // namespace ember
