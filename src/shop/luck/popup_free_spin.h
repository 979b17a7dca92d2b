// The consolation after some lost campaign fights: one turn of the wheel for a video. The battle activates it, and goes
// on when it has deactivated itself. Its wedges are the <slot> items of its template.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "shop/luck/prize_wheel.h"
#include "shop/rewards/video_offer.h"

namespace ember {

class PopupFreeSpin final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  struct RewardConfig {
    CurrencyType currencyType = CurrencyType::FRAGMENT;
    int idHero = 0, amount = 0, chance = 0;

    void OnHero();  // Gems and fragments get their amounts and chances from the rules.
  };

  void OnActivate() override;
  void OnSpin();
  void RequestSpin();
  void OnBack();
  void OnClose() { SetActive(false); }
  void ShowSpinsUsed();
  bool IsBusy() const { return isClosing || video.IsRunning() || wheel->IsSpinning(); }

  std::vector<RewardConfig> configHero;
  Ref<ClipAnimation> anim;
  Ref<PrizeWheel> wheel;
  Ref<Button> btnVideo, btnClose;
  Ref<Text> txtCancel, txtRemainingValue;
  VideoOffer video;
  bool isClosing = false;
};

}  // namespace ember
