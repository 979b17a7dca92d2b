// The older mode screens, which no menu reaches: each is switched to directly, as the tests do.
#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "driver/fight_setup.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "gallery/gallery.h"
#include "modes/legacy/popup_lose_3vs3.h"
#include "modes/legacy/select_3vs3_view.h"
#include "ui/view_manager.h"

namespace {

using namespace ember;

void ShowView(Gallery& game, ViewIndex view, GameMode mode, std::string_view caption = {}) {
  GameManager::I().gameMode = mode;
  ViewManager::SwitchBehindCurtain(view);
  game.SnapAfter(1.5f, caption);
}

}  // namespace

GALLERY(LegacyModes) {
  game.BootToBareMenu();
  ShowView(game, ViewIndex::SelectModeView, GameMode::VERSUS, "1-select-mode");
  ShowView(game, ViewIndex::ArcadeView, GameMode::ARCADE, "2-arcade");
  game.Tap("OnShowSelectMode");
  game.SnapAfter(0.5f, "3-arcade-difficulty");
  game.Tap("OnSelectDifficult(2)");
  ShowView(game, ViewIndex::VersusView, GameMode::TRANING, "4-training");
  game.Tap("OnP1ChooseDone");
  game.SnapAfter(0.6f, "5-training-ready");
  GameManager::I().npc = 23;
  ShowView(game, ViewIndex::UnlockFighterView, GameMode::ARCADE, "6-unlock-fighter");
  PlayState::I().MapSelected = 0;
  PlayState::I().LevelSelected = 3;
  ShowView(game, ViewIndex::StoryModeView, GameMode::VERSUS, "7-story");
  game.Tap("OnChangeDifficult");
  game.SnapAfter(0.5f, "8-story-difficulty");
}

GALLERY(LegacyTeamCarousel) {
  game.SetPref("campaign.target.map", 3);
  game.BootToBareMenu();
  // A view without an index, which the view manager cannot switch to: it is walked in by hand, in place of the menu.
  if (Node* menu = Scenes::I().Root().FindDeep("MenuView")) menu->SetActive(false);
  auto& view = *game.Show("ui/View/Select3vs3View").Get<Select3vs3View>();
  view.Setup(ViewParams{});
  view.WalkedIn();
  game.SnapAfter(1, "1-easy");
  view.OnSelectDif(1);
  game.SnapAfter(1, "2-hard-locked");
}

GALLERY(LegacyReward) {
  StartFight(game, {.mode = GameMode::ARCADE});
  WinFight();
  game.Until("RatingDialog");  // After the first win, and every third after it.
  game.Tap("OnNo");
  game.Tap("btnOK");
  game.Until("RewardView");
  game.SnapAfter(1, "1-win");
  game.Tap("OnContinue");
  game.Until("ArcadeView");
  game.Tap("OnFight");
  game.Until("BoosterDialog");
  game.Tap("btnPlay");
  game.Until("menuBtn");
  LoseFight();
  game.Until("RewardView");
  game.SnapAfter(1, "2-loss");
}

GALLERY(LegacyTeamDefeat) {
  StartFight(game, {.mode = GameMode::MODE_3VS3});
  // Beside the popups that the battle shows, on their canvas.
  Node* results = Scenes::I().SceneRoot().FindDeep("popupLose")->Parent();
  Node& popup = Instantiate("results/PopupLose3vs3", results);
  popup.Get<PopupLose3vs3>()->Show();
  game.SnapAfter(1.5f);
}

GALLERY(LegacyRevival) {
  StartFight(game, {.mode = GameMode::ARCADE});
  InGameManager::I().RebornCounter = 0;
  GameManager::I().PlayerLose();
  ViewManager::SwitchView(ViewIndex::RewardView);
  game.SnapAfter(1);
}
