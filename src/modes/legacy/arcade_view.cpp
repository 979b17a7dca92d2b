/*
 * Lets the player set up a fight and hands the choices over through GameManager: hero, stage and
 * difficulty. Setup lays the panels out for the device and fills the hero list; WalkedIn then
 * restores the last hero and the current difficulty. HeroPick and DifficultyPicker do the work of
 * the lists, while this view adds the figure, the sounds and the way onward.
 */
#include "modes/legacy/arcade_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/this_platform.h"

namespace ember {
namespace {

constexpr float kTabletScale = 0.85f;  // So that the two panels keep apart on the narrowest screen.

}  // namespace

void ArcadeView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  heroes.Bind(fields);
  difficulty.Bind(fields);
  fields.Child("charImage", charImage);
  fields.Child("txtTitleMode", txtTitleMode);
  fields.Child("txtNameP1", txtNameP1);
  fields.Child("LBL_ZENIE", LBL_ZENIE);
  fields.Child("tfP1", tfP1);
  fields.Child("tfP2", tfP2);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("tfCoin", tfCoin);
  fields.Handler("OnChangeStage", [this] { OnChangeStage(); });
  fields.Handler("OnFight", [this] { OnFight(); });
}

void ArcadeView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  const bool tablet = ThisPlatform::IsTablet();
  tfP1->SetScale(tablet ? kTabletScale : 1);
  tfP2->SetScale(tablet ? kTabletScale : 1);
  // A tablet gets smaller panels at positions of their own, and its back button and coin display
  // stay where they are. Other devices have them moved too, further in on the tall screen: the
  // back button to 96 instead of 54.
  if (tablet) {
    tfP1->position.x = 144;
    tfP2->position.x = -147;
  } else {
    const bool tall = ThisPlatform::IsIphoneX();
    tfP1->position.x = tall ? 320 : 261;
    tfP2->position.x = tall ? -320 : -210;
    tfButtonBack->position.x = tall ? 96 : 54;
    tfCoin->position.x = tall ? -190 : -130;
  }
  LBL_ZENIE->SetText(std::to_string(DataManager::I().zeni()));
  // The first callback runs for unlocked heroes and the second for locked ones, which are not
  // chosen but lead to the shop.
  heroes.CheckUnlockData(
      [this](int hero) {
        PlaySound(MenuSoundIndex::CHOOSE);
        OnChooseFighter(hero);
      },
      [](int) {
        PlaySound(MenuSoundIndex::CHOOSE);
        ShowMessageWithOption("This warrior hasn't unlocked!!", "Shop", [] { SwitchTo(ViewIndex::ShopView); });
      });
}

void ArcadeView::WalkedIn() {
  GameManager& game = GameManager::I();
  PlayMusic(MusicIndex::MENU);
  // Each visit starts from the first stage, and OnChangeStage steps on from there.
  game.map = 0;
  // Restoring the last hero takes the same path as a tap, so figure, name and mark agree. The
  // slots must exist by now, or none would be marked.
  OnChooseFighter(DataManager::I().saveData.lastHeroChoose);
  // Show reads the picker's own copy, so it is set from GameManager first.
  difficulty.currentDifficult = game.gameDifficult;
  difficulty.Show();
  txtTitleMode->SetText(game.gameMode == GameMode::SURVIVAL ? "SURVIVAL MODE" : "ARCADE MODE");
}

void ArcadeView::WalkedOut() { AudioManager::I().StopMusic(); }

void ArcadeView::OnChooseFighter(int hero) {
  // Choose marks the slot and records the pick as well as returning the name.
  ShowHeroFigure(*charImage, hero);
  txtNameP1->SetText(heroes.Choose(hero));
}

void ArcadeView::OnChangeStage() {
  NextStage();
  PlayClick();
}

void ArcadeView::OnFight() {
  PlayClick();
  GameManager& game = GameManager::I();
  game.player = heroes.currentIndex;
  // Training starts at once, while the other modes go through the booster dialog. The hero is
  // stored before the two part.
  if (game.gameMode == GameMode::TRANING) return game.OnPlay();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

void ArcadeView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  SwitchTo(ViewIndex::MenuView);
}

}  // namespace ember
