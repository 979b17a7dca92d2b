// The victory popup of the campaign and the tutorial. It moves the campaign on, pays the level's rewards, counts the
// new stars and leads to what comes next. Each battle scene has one, which is used once. The level is stored as
// completed when it closes; until then the battle's cached win stands in for that.
#pragma once

#include <array>
#include <vector>

#include "battle/result_popup.h"
#include "core/game_config.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_animation.h"
#include "shop/rewards/card_item2.h"
#include "shop/rewards/video_offer.h"
#include "ui/pending_reward.h"

namespace ember {

class StarBar;
class TutorialView1;
enum class ViewIndex;

class PopupWin final : public ResultPopup {
 public:
  void Show() override;

  void Bind(Binder& fields) override;

 private:
  void OnDeactivate() override { Claim(); }

  void FitTablet();
  void MoveCampaignOn();
  void JudgeStars();
  void DecideRewards();
  void ShowRewards();
  void PayOrOweRewards();

  void OnX2();
  void OnNoThank();
  Routine CheckFreeCard(int times);
  Routine IEUpStarReward();
  void End();
  void Claim() const;

  void OnNext();
  void OnReplay();
  void Leave(ViewIndex view);

  Ref<ClipAnimation> anim;
  Ref<StarBar> starBar;
  std::vector<Ref<Node>> imgStarsWin;
  Ref<CardItem2> objCoinReward, objGemReward, objScroll, objHeroReward;
  Ref<Text> txtLevel, txtNext, txtXCoin;
  Ref<Button> btnX2, btnNoThank;
  Ref<Node> objHeroMystery, objIconVideo, objUpgradeHeroNote, tfStars;
  Ref<TutorialView1> tutorialView;

  int LevelCurrent = 0, MapCurrent = 0, dif = 0;  // Of the fight that was won; the selection has moved on.
  bool isTutorial = false, isBackToWorldMap = false;
  std::array<bool, kStarsPerLevel> isStars{};
  int coinReward = 0, gemReward = 0, multiplier = 1;
  int scrollReward = 0, scrollLevel = 0;  // Soul stones, and their kind.
  int valueHero = 0, idHero = -1;
  PendingReward owedCoins, owedCard;
  VideoOffer video;
};

}  // namespace ember
