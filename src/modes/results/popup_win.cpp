/*
 * Show runs the victory in a fixed order: move the campaign on, read the stars, decide the
 * rewards, show them, then pay or owe them. From there animation and buttons drive it: OnX2 or
 * OnNoThank starts CheckFreeCard, which pays the coins and the hero card, and an animation event
 * starts IEUpStarReward, which counts new stars and finishes with End. The reward fields filled by
 * DecideRewards are shared by all later steps. Closing the popup reaches Claim, which stores the
 * level and clears the cached win.
 */
#include "modes/results/popup_win.h"

#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/hero_improvement.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "modes/results/result_steps.h"
#include "modes/results/star_bar.h"
#include "services/firebase_analytics_manager.h"
#include "services/firebase_remote.h"
#include "shop/rewards/card_item.h"
#include "shop/rewards/reward_dialog.h"
#include "ui/dialog_manager.h"
#include "ui/params/booster_params.h"
#include "ui/sale_offer.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

constexpr char kLocation[] = "PopupWin";
constexpr int kTutorialCoins = 2000, kTutorialGems = 10, kTutorialFragments = 6;
constexpr int kWinsToATriple = 3, kRepeatMultiplier = 5;
constexpr int kFirstChapterOfEpicStones = 2;
constexpr int kLastTutorialLevel = 2, kFirstLevelWithOffers = 3;
constexpr float kCoinFlightSeconds = 2;

struct WinCounter {
  int countWin = 0;  // Victories since the coins were last multiplied.
};

}  // namespace

void PopupWin::Bind(Binder& fields) {
  fields.Sibling(anim);
  // The amount of hero fragments comes with the template; a first win keeps it, while the tutorial
  // and a repeated level overwrite it in DecideRewards.
  fields.Required("valueHero", valueHero);
  fields.Child("starBar", starBar);
  fields.Children("imgStarsWin", imgStarsWin, kStarsPerLevel);
  fields.Child("objCoinReward", objCoinReward);
  fields.Child("objGemReward", objGemReward);
  fields.Child("objScroll", objScroll);
  fields.Child("objHeroReward", objHeroReward);
  fields.Child("objHeroMystery", objHeroMystery);
  fields.Child("txtLevel", txtLevel);
  fields.Child("txtNext", txtNext);
  fields.Child("txtXCoin", txtXCoin);
  fields.Child("btnX2", btnX2);
  fields.Child("btnNoThank", btnNoThank);
  fields.Child("objIconVideo", objIconVideo);
  fields.Child("objUpgradeHeroNote", objUpgradeHeroNote);
  fields.Child("tfStars", tfStars);
  fields.Child("tutorialView", tutorialView);
  fields.Handler("OnX2", [this] { OnX2(); });
  fields.Handler("OnNoThank", [this] { OnNoThank(); });
  fields.Handler("OnEventUpStarReward", [this] { Start(IEUpStarReward()); });
  fields.Handler("OnNext", [this] { OnNext(); });
  fields.Handler("OnReplay", [this] { OnReplay(); });
  fields.Handler("OnHome", [this] { Leave(ViewIndex::MenuView); });
  fields.Handler("OnUpgrade", [this] { Leave(ViewIndex::ShopView); });
  fields.Handler("GoSelectMode", [] { GameManager::I().ClearToMenu(ViewIndex::MenuView); });
}

void PopupWin::Show() {
  AdsManager::Instance().ShowIS(kLocation);
  OpenResult(*this, MenuSoundIndex::POPUP_WIN);
  // Counted before DecideRewards reads it, so the current victory is included.
  ++RunState<WinCounter>().countWin;
  if (ThisPlatform::IsTablet()) FitTablet();

  PlayState& play = PlayState::I();
  isTutorial = play.isTutorial;
  dif = GameManager::I().dif;
  if (isTutorial) {
    objIconVideo->SetActive(!Remote().isTutorial_SkipAd());
    play.LevelSelected = play.MapSelected = 0;
    Prefs().SetInt("plenk.first", 1);
  } else {
    MoveCampaignOn();
  }

  JudgeStars();
  DecideRewards();
  ShowRewards();
  PayOrOweRewards();
  anim->Play("Reward");
}

// The frame shrinks everything else by itself.
void PopupWin::FitTablet() {
  tfStars->SetScale(0.7f);
  tfStars->position = {-100, 40};
}

void PopupWin::MoveCampaignOn() {
  PlayState& play = PlayState::I();
  // Copied before the selection advances below; rewards, stars, replay and Claim all need the
  // level that was won, not the next one.
  LevelCurrent = play.LevelSelected;
  MapCurrent = play.MapSelected;
  txtLevel->SetText(fmt::format("{} {}-{}", Localized("Heroes.Level"), MapCurrent + 1, LevelCurrent + 1));

  const int totalLevel = GameManager::I().GetLevelCurrent(LevelCurrent, MapCurrent);
  Analytics().hero_profile(GameManager::I().player, totalLevel);
  Analytics().winrate(totalLevel, "win");
  // Levels count from zero, so index 2 is shown as level 3. The stored flag keeps the event from
  // being sent again.
  if (LevelCurrent == kLastTutorialLevel && !Prefs().Has("tutorial_complete")) {
    Analytics().tutorial_complete();
    Prefs().SetInt("tutorial_complete", 1);
  }

  // A hard chapter is opened by its easy twin, not by the hard chapter before it.
  isBackToWorldMap = LevelCurrent == kLevelsPerChapter - 1;
  const CampaignLevel won{LevelCurrent, MapCurrent};
  // On a chapter's last level at dif 1, next stays the level just won, so nothing further is
  // reached; at dif 0, LevelAfter leads on as usual.
  const CampaignLevel next = isBackToWorldMap && dif != 0 ? won : LevelAfter(won);
  play.LevelSelected = next.level;
  play.MapSelected = next.map;
  ReachLevel(next, dif);
}

// The battle judged them as the fight ended.
void PopupWin::JudgeStars() {
  isStars = DataManager::I().GetCacheLevelWin().isStars;
  for (int star = 0; star < kStarsPerLevel; ++star) imgStarsWin[star]->SetActive(isStars[star]);
}

// Fills the reward fields for one of three cases: the tutorial's fixed amounts, a repeated level,
// or a first win. The first two return early and leave scrollReward at 0, so they show and pay no
// stones.
void PopupWin::DecideRewards() {
  const GameManager& game = GameManager::I();
  if (isTutorial) {
    coinReward = kTutorialCoins;
    gemReward = kTutorialGems;
    valueHero = kTutorialFragments;
    idHero = game.player;
    multiplier = 2;
    return;
  }

  const int coins = game.GetCoinReward(LevelCurrent, MapCurrent);
  // The talent adds a share of the base, cut to whole coins: 150 coins with a talent value of 0.25
  // give 150 + 37 = 187.
  coinReward = coins + static_cast<int>(TalentValue(ETalent::PATROL_EARNINGS) * static_cast<float>(coins));
  gemReward = game.GetGemReward(LevelCurrent, MapCurrent);
  // Reads the stored completion, which still describes the time before this win because Claim
  // writes it only on closing.
  if (DataManager::I().GetCompletedLevel(LevelCurrent, dif, MapCurrent)) {
    valueHero = 0;
    multiplier = kRepeatMultiplier;
    return;
  }

  const bool isEpic = MapCurrent >= kFirstChapterOfEpicStones || game.isLevelBoss(LevelCurrent);
  // One stone at dif 0, two at dif 1.
  scrollReward = dif + 1;
  scrollLevel = isEpic ? game.RandomStoneEpic() : game.RandomStoneCommon();
  idHero = game.RandomHero();
  // The third win without a multiplied claim offers a triple. The counter is reset only when such
  // a claim is made, so later wins keep the triple until then.
  multiplier = RunState<WinCounter>().countWin >= kWinsToATriple ? 3 : 2;
}

void PopupWin::ShowRewards() {
  // A reward of 0 hides its tile, so the cases in DecideRewards need no display code of their own.
  const auto show = [](CardItem2& tile, const Reward& reward) {
    reward.value > 0 ? tile.Show(reward) : tile.SetActive(false);
  };
  show(*objCoinReward, {RewardKind::COIN, coinReward});
  show(*objGemReward, {RewardKind::GEM, gemReward});
  show(*objScroll, {RewardKind::STONE, scrollReward, scrollLevel});
  show(*objHeroReward, {RewardKind::HERO, valueHero, idHero});
  txtNext->SetText(fmt::format("x{}", multiplier));
  txtXCoin->SetText(coinReward * multiplier);
}

// Gems and stones are credited at once because no choice changes them. Coins and the hero card are
// only recorded as owed, since the player has yet to choose the multiplier and see the card.
void PopupWin::PayOrOweRewards() {
  CreditFlying({RewardKind::GEM, gemReward}, kLocation, objGemReward->GetNode().WorldPosition());
  if (scrollReward > 0) DataManager::I().EarnStone(scrollLevel, scrollReward, kLocation);
  owedCoins = PendingReward(*this, {RewardKind::COIN, coinReward}, kLocation);
  if (valueHero > 0) owedCard = CardItem::Owe(*this, {RewardKind::HERO, valueHero, idHero});
}

void PopupWin::OnX2() {
  if (!btnX2->interactable) return;
  // Any multiplied claim restarts the count of wins, a double or a repeat's fivefold included; an
  // unwatched video changes nothing and leaves both buttons usable.
  const auto multiply = [this](bool watched) {
    if (!watched) return;
    RunState<WinCounter>().countWin = 0;
    Start(CheckFreeCard(multiplier));
  };
  isTutorial&& Remote().isTutorial_SkipAd() ? multiply(true) : video.Show("X2_Win", multiply);
}

void PopupWin::OnNoThank() {
  // Refused while a video runs, so that declining cannot pay the coins before the video's answer
  // arrives.
  if (btnNoThank->interactable && !video.IsRunning()) Start(CheckFreeCard(1));
}

// Pays the coins times over, then reveals the hero card if one is still owed, and finally plays
// the clip for the stars. Both OnX2 and OnNoThank end up here.
Routine PopupWin::CheckFreeCard(int times) {
  // Disabled before the first wait, so the other button cannot start a second payment.
  btnX2->interactable = btnNoThank->interactable = false;
  anim->Play("Take");
  objCoinReward->ShowAmount(coinReward * times);
  // A failed HandOver counts as one share already paid. With 100 coins and times 3, 300 are
  // credited after a successful one and 200 otherwise; with times 1 the rest is 0.
  const int unpaidShares = owedCoins.HandOver() ? times : times - 1;
  CreditFlying({RewardKind::COIN, coinReward * unpaidShares}, kLocation, objCoinReward->GetNode().WorldPosition());
  co_await Seconds(kCoinFlightSeconds);

  if (owedCard.HandOver()) {
    const Ref<BaseDialog> card = ShowRewardDialog({RewardKind::HERO, valueHero, idHero}, kLocation, false);
    // The dialog may be gone or merely hidden; either one ends the wait.
    co_await Until([&] { return !card || !card->isShow; });
  }
  objHeroMystery->SetActive(false);
  anim->Play("ShowStarReward");
}

Routine PopupWin::IEUpStarReward() {
  DataManager& data = DataManager::I();
  for (int star = 0; star < kStarsPerLevel; ++star) {
    // Only stars earned now and not stored before are counted, so replaying a level pays just for
    // what is new.
    if (isStars[star] && data.GetStarLevel(LevelCurrent, dif, MapCurrent, star) <= 0) {
      co_await starBar->TakeStar(imgStarsWin[star]->WorldPosition());
      // Stored as it is counted: a cached win that outlives the game counts the stars that are not.
      if (!isTutorial) data.SetStarLevel(LevelCurrent, dif, MapCurrent, star);
    }
    // Checked after each star rather than once at the end: the bar is capped at a full chest, so
    // stars gained past that point would be lost.
    co_await starBar->OpenChestIfFull();
  }
  End();
}

void PopupWin::End() {
  const GameManager& game = GameManager::I();
  objUpgradeHeroNote->SetActive(CanImproveSomeHero(Means::ToSpare));
  anim->Play("End");
  if (isTutorial) {
    Prefs().SetInt(tutorialView->viewname, 1);
    // With the tutorial won, this also sets the stored mark named after the main menu, before the
    // guide on this popup is shown.
    Prefs().SetInt("MenuView", 1);
    tutorialView->OnShow();
  }

  const bool isShowRate =
      DataManager::I().saveData.ratingCounter < kMostRatingRequests && !isTutorial && game.isLevelBoss(LevelCurrent);
  if (isShowRate) DialogManager::Show(DialogIndex::RatingDialog);
  // The last argument is false when the rating dialog was just opened, which keeps the two
  // requests apart.
  CountTowardsSaleOffer("popupwin.counter", Remote().ShowPackInGame(),
                        !isShowRate && game.GetTotalLevel() >= kFirstLevelWithOffers);
}

// When the game quits, the cached win is left for the main menu to store.
void PopupWin::Claim() const {
  if (Application::IsQuitting()) return;
  if (!isTutorial) CompleteLevel({LevelCurrent, MapCurrent, dif, true, isStars});
  DataManager::I().ClearCacheLevelWin();
}

// Passes no level, as MoveCampaignOn has already selected the next one.
void PopupWin::OnNext() {
  PlayClick();
  DialogManager::Show(DialogIndex::BoosterDialog, BoosterDialogParams{.eType = BoosterDialogParams::EType::NEXT,
                                                                      .objDestroy = &GetNode(),
                                                                      .isBackToWorldMap = isBackToWorldMap});
}

void PopupWin::OnReplay() {
  if (isTutorial) return Leave(ViewIndex::MenuView);
  // The level is handed over explicitly because the selection no longer points at it.
  OfferReplay(*this, LevelCurrent, MapCurrent);
}

void PopupWin::Leave(ViewIndex view) {
  PlayClick();
  // A running guide is completed before LeaveResult hides the popup.
  if (tutorialView->isTutorialRunning()) tutorialView->OnTutorialComplete();
  LeaveResult(*this, view);
}

}  // namespace ember
