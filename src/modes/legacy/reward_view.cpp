/*
 * Shows the result of a fight and pays its coins on the way out. Setup works out reward and bonus,
 * chooses between the win and loss layouts, and ShowLabels turns the totals into the pending
 * prize. The video may raise the totals and renew the prize. The three leaving buttons go through
 * PayAndLeave, which lets one press pay, then prepare GameManager and leave the battle. The two
 * revivals pay nothing out and return to the fight through InGameManager.
 */
#include "modes/legacy/reward_view.h"

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/base/log.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "services/ads_manager.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kPerfectBonus = 5;
constexpr int kLastRatingPrompt = 11, kRatingEvery = 3;
constexpr std::string_view kSource = "RewardView";

void LeaveBattle() {
  // Does nothing when there is no battle.
  if (InGameManager* battle = InGameManager::Existing()) battle->ChangeScene();
}

}  // namespace

void RewardView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  fields.Value("bonusWhenLose", bonusWhenLose);
  fields.Required("spriteBgWin", spriteBgWin);
  fields.Required("spriteBgLose", spriteBgLose);
  fields.Required("spriteTopWin", spriteTopWin);
  fields.Required("spriteTopLose", spriteTopLose);
  fields.Required("spriteTxtWin", spriteTxtWin);
  fields.Required("spriteTxtLose", spriteTxtLose);
  fields.Child("imgBg", imgBg);
  fields.Child("imgTop", imgTop);
  fields.Child("imgTxt", imgTxt);
  fields.Child("LBL_REWARD", LBL_REWARD);
  fields.Child("LBL_BONUS", LBL_BONUS);
  fields.Child("txtX2", txtX2);
  fields.Child("txtCoinToReborn", txtCoinToReborn);
  fields.Child("BTN_MAIN_MENU", BTN_MAIN_MENU);
  fields.Child("BTN_REBORN", BTN_REBORN);
  fields.Child("BTN_REBORN_DIAMOND", BTN_REBORN_DIAMOND);
  fields.Child("BTN_CONTINUE", BTN_CONTINUE);
  fields.Child("BTN_REMATCH", BTN_REMATCH);
  fields.Child("BTN_X2", BTN_X2);
  fields.Handler("OnMainMenu", [this] { OnMainMenu(); });
  fields.Handler("OnContinue", [this] { OnContinue(); });
  fields.Handler("OnReplay", [this] { OnReplay(); });
  fields.Handler("X2", [this] { X2(); });
  fields.Handler("OnReborn", [this] { OnReborn(); });
  fields.Handler("OnRebornDiamond", [this] { OnRebornDiamond(); });
}

bool RewardView::PaysAsWin() const {
  const GameManager& game = GameManager::I();
  // A lost survival run counts as a win if it earned anything, so reward must be read before this
  // is asked. On a loss Setup sets reward to 0 and X2 raises only the bonus, which keeps the
  // answer the same for as long as the screen is up.
  return game.isWin || (game.gameMode == GameMode::SURVIVAL && reward > 0);
}

void RewardView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  if (InGameGUI* display = InGameGUI::Existing()) display->HideAll();
  // Allows the next departure, should the view be set up again after an earlier one.
  changeScene = false;
  GameManager& game = GameManager::I();
  DataManager& data = DataManager::I();
  txtCoinToReborn->SetText(std::to_string(GameConfig::COIN_TO_REBORN));
  if (game.isWin) {
    int& counter = data.saveData.ratingCounter;
    // Counts wins up to 12 and then stops. From 0, the dialog comes at counts 0, 3, 6 and 9.
    if (counter <= kLastRatingPrompt) {
      if (counter % kRatingEvery == 0) DialogManager::Show(DialogIndex::RatingDialog);
      ++counter;
      data.SaveGameData();
    }
    bonus = game.isPrefectWin ? kPerfectBonus : 0;
  } else {
    // After a loss this bonus survives only in a survival run that pays as a win; the loss branch
    // below clears it.
    bonus = game.totalBonus;
  }
  reward = game.GetZenieReward();
  // Doubles both parts before they are shown or made into a prize: 100 and 5 become 200 and 10.
  if (data.saveData.buffgold) {
    reward *= 2;
    bonus *= 2;
  }
  // Hides every button first, so that each branch below only has to show its own.
  for (Ref<Node>* button : {&BTN_MAIN_MENU, &BTN_REBORN, &BTN_REBORN_DIAMOND, &BTN_CONTINUE, &BTN_REMATCH, &BTN_X2})
    (*button)->SetActive(false);
  BTN_MAIN_MENU->SetActive(true);
  if (PaysAsWin()) {
    ShowWin();
  } else {
    imgBg->SetSprite(spriteBgLose);
    imgTop->SetSprite(spriteTopLose);
    imgTxt->SetSprite(spriteTxtLose);
    reward = bonus = 0;
    // While revivals are left, the two revival buttons take the place of rematch and video. With a
    // limit of 1, a counter of 0 offers them and 1 does not. Existing is tested first, so without
    // a battle the counter is not read.
    const bool mayRevive = InGameManager::Existing() && InGameManager::I().RebornCounter < InGameManager::sMaxReborn;
    BTN_REBORN->SetActive(mayRevive);
    BTN_REBORN_DIAMOND->SetActive(mayRevive);
    BTN_REMATCH->SetActive(!mayRevive);
    BTN_X2->SetActive(!mayRevive);
    txtX2->SetText(fmt::format("GET {} COIN", bonusWhenLose));
  }
  ShowLabels();
  ShowVideoButton();
}

void RewardView::ShowWin() {
  imgBg->SetSprite(spriteBgWin);
  imgTop->SetSprite(spriteTopWin);
  imgTxt->SetSprite(spriteTxtWin);
  BTN_CONTINUE->SetActive(true);
  BTN_X2->SetActive(true);
  txtX2->SetText("X2 COIN");
}

void RewardView::ShowLabels() {
  LBL_REWARD->SetText(fmt::format("x{}", reward));
  LBL_BONUS->SetText(fmt::format("x{}", bonus));
  // This runs again after the video, so the earlier prize is handed over before one for the new
  // total replaces it. Reward and bonus go in as one sum, 105 coins for 100 and 5, and a total of
  // zero makes no new prize.
  prize.HandOver();
  if (reward + bonus > 0) prize = PendingReward(*this, {RewardKind::COIN, reward + bonus}, std::string(kSource));
}

void RewardView::ShowVideoButton() { BTN_REBORN->grey = !AdsManager::Instance().IsVideoReady(); }

void RewardView::OnActivate() {
  // The button is empty until Bind has run, and an activation may come before that.
  if (BTN_REBORN) ShowVideoButton();
}

bool RewardView::PayAndLeave() {
  // Exchange sets the flag and returns its old value: the first press gets false and pays, a
  // second gets true and stops here.
  if (std::exchange(changeScene, true)) return false;
  PlayClick();
  Pay();
  return true;
}

void RewardView::OnMainMenu() {
  if (!PayAndLeave()) return;
  GameManager::I().ClearToMenu();
  LeaveBattle();
}

void RewardView::OnContinue() {
  if (!PayAndLeave()) return;
  GameManager& game = GameManager::I();
  // The tutorial decides before the mode does. The view is stored before LeaveBattle, so the
  // choice is in place when the scene changes.
  if (PlayState::I().isTutorial) {
    game.defaultViewIndex = ViewIndex::SelectMapView;
  } else if (game.gameMode == GameMode::ARCADE || game.gameMode == GameMode::SURVIVAL) {
    game.defaultViewIndex = ViewIndex::ArcadeView;
  } else if (game.gameMode == GameMode::VERSUS) {
    game.defaultViewIndex = ViewIndex::StoryModeView;
  } else {
    game.defaultViewIndex = ViewIndex::VersusView;
  }
  LeaveBattle();
}

void RewardView::OnReplay() {
  if (!PayAndLeave()) return;
  GameManager& game = GameManager::I();
  // Versus has a reset of its own; the other modes share ResetNewMatch.
  game.gameMode == GameMode::VERSUS ? game.ResetVernusMatch() : game.ResetNewMatch();
  LeaveBattle();
}

void RewardView::X2() {
  AdsManager::Instance().ShowRewardBasedVideo("X2_Win", [this](bool watched) {
    if (!watched) return;
    // A paying result doubles, 100 and 5 becoming 200 and 10. A loss has nothing to double and
    // gets bonusWhenLose as its bonus instead. ShowLabels then renews the prize, and hiding the
    // button keeps this to one video.
    if (PaysAsWin()) {
      reward *= 2;
      bonus *= 2;
    } else {
      bonus += bonusWhenLose;
    }
    ShowLabels();
    BTN_X2->SetActive(false);
  });
}

void RewardView::OnReborn() {
  LogInfo("bat quang cao hoi sinh------------------>>");
  ViewManager::SwitchView(ViewIndex::EmptyView);
  // The callback captures nothing of this view, which has been switched away from by then.
  AdsManager::Instance().ShowRewardBasedVideo("Reborn", [](bool watched) {
    if (watched) InGameManager::I().Reborn();
  });
}

// The paid revival costs coins, and says so when they are short, with the way to the coin packs.
void RewardView::OnRebornDiamond() {
  DataManager& data = DataManager::I();
  // A balance equal to the price is enough. The check comes before the spending, so a refusal
  // costs nothing and leaves the screen up.
  if (data.zeni() < GameConfig::COIN_TO_REBORN) return static_cast<void>(ShowShortfall(Shortfall::Coins));
  data.SpendZeni(GameConfig::COIN_TO_REBORN, kSource);
  ViewManager::SwitchView(ViewIndex::EmptyView);
  InGameManager::I().Reborn();
}

}  // namespace ember
