// The last stop before a campaign or tournament fight: what it pays, the boosters, and its cost in lives. With a
// BoosterDialogParams it stands over a result popup, and leads out of the battle to the next or the same level.
#pragma once

#include "data/campaign_progress.h"
#include "modes/boosters/booster_dialog_base.h"

namespace ember {

class BoosterDialog final : public BoosterDialogBase {
 public:
  void Localize() override;
  void WalkIn() override;

  void Bind(Binder& fields) override;

 private:
  int LifeSpend() const override;
  void OnNext() override;
  CampaignLevel ComingLevel() const;

  Ref<Text> txtLevel, txtRewardCoin, txtRewardGem, txtRewardHero;
  Ref<Node> objInfoStar, objLayoutReward, objTournament;
  Ref<Node> objRewardCoin, objRewardGem, objRewardHero;
};

}  // namespace ember
