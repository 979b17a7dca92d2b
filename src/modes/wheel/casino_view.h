// The lucky wheel: spun for coins, for a video or once a day for nothing, or drawn ten times at once for gems. Nothing
// else can be started while it turns or a video runs; leaving then still pays the prize.
#pragma once

#include <string>
#include <vector>

#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "modes/wheel/casino_reward.h"
#include "modes/wheel/featured_hero.h"
#include "shop/luck/prize_wheel.h"
#include "shop/rewards/video_offer.h"
#include "ui/view.h"

namespace ember {

class CasinoView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override { featured->CheckMinato(); }
  void PreWalkIn() override;
  void WalkedOut() override;
  void OnBack() override;
  bool BackKeyCloses(const BaseDialog& dialog) const override;

  // Pays coins with a message instead of the reward dialog. The other types pay nothing.
  void GetCasinoReward(CasinoRewardType type, int amount);
  void OnAdsAvailable(bool /*available*/) { UpdateUI(); }
  static std::string TimeToString(int seconds);

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override { UpdateUI(); }

  void FitScreen();
  void UpdateUI();
  void FillWheel();
  bool IsBusy() const { return wheel->IsSpinning() || video.IsRunning(); }

  void FreeSpin();   // For coins.
  void FreeSpin2();  // The day's free one.
  void AdsSpin();
  void SpinByGem();
  void RequestSpin();

  std::vector<CasinoRewardConfig> sConfigReward;
  VideoOffer video;
  Ref<PrizeWheel> wheel;
  Ref<FeaturedHero> featured;
  Ref<Button> FreeButton, FreeButton2, AdsButton, gemButton;
  Ref<Node> videoReaddy, videoNotReaddy, objFREE, objFREE_WAIT, tfMid, rtfTitle, tfButtonBack;
  Ref<Text> txtTimeCountdown, txtRemaining, txtTimerOneday;
  Vec2 titleInHeader{0};
};

}  // namespace ember
