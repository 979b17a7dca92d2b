/*
 * Walks two sides through confirming their heroes, then a stage, before a fight may start. The
 * flags p1Choose and p2Choose hold the progress, and player 2 can be confirmed only while player 1
 * is. Each confirm or cancel updates the flags together with the labels, sprites and start button.
 * The stage lives in GameManager::map, and StartGame opens the booster dialog, or goes straight
 * into the fight when training.
 */
#include "modes/legacy/versus_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

// kWaiting is also tested: while player 2's label shows it, OnP2ChooseDone ignores the press.
constexpr std::string_view kSelect = "SELECT", kWaiting = "WAITING", kCancel = "CANCEL";

bool InTraining() { return GameManager::I().gameMode == GameMode::TRANING; }

}  // namespace

void VersusView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  heroes.Bind(fields);
  difficulty.Bind(fields);
  fields.Child("txtTitleMode", txtTitleMode);
  fields.Child("LBL_ZENIE", LBL_ZENIE);
  fields.Child("txtSelectP1", txtSelectP1);
  fields.Child("txtSelectP2", txtSelectP2);
  fields.Child("stageName", stageName);
  fields.Child("imgButtonSelectP1", imgButtonSelectP1);
  fields.Child("imgButtonSelectP2", imgButtonSelectP2);
  fields.Required("spriteButtonSelect", spriteButtonSelect);
  // SetSprites indexes this list with 0 and 1, so a list of another size is reported while
  // binding, not at the first press.
  if (spriteButtonSelect.size() != 2) fields.Fail("needs two sprites in 'spriteButtonSelect'");
  fields.Children("imgSelectBackgroundActive", imgSelectBackgroundActive);
  fields.Child("animSeletHero", animSeletHero);
  fields.Child("animSelectBackground", animSelectBackground);
  fields.Child("skelButtonStart", skelButtonStart);
  fields.Handler("OnP1ChooseDone", [this] { OnP1ChooseDone(); });
  fields.Handler("OnP2ChooseDone", [this] { OnP2ChooseDone(); });
  fields.Handler("StartGame", [this] { StartGame(); });
  fields.Handler("OnSelectBackground", [this](int map) { OnSelectBackground(map); });
  fields.Handler("OnChangeStage", [this] { OnChangeStage(); });
}

// The slots show the heroes, but a tap on one changes nothing here: the sides fight with the heroes already chosen.
void VersusView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  LBL_ZENIE->SetText(std::to_string(DataManager::I().zeni()));
  heroes.CheckUnlockData([](int) {}, [](int) {});
  SetStartButton(false);
}

void VersusView::WalkedIn() {
  GameManager& game = GameManager::I();
  // Reset puts the map back to 0 first, so the OnSelectBackground call below starts each visit on
  // stage 0 and marks its frame.
  Reset();
  difficulty.currentDifficult = game.gameDifficult;
  difficulty.Show();
  txtTitleMode->SetText(InTraining() ? "TRANING MODE" : "VERSUS MODE");
  OnSelectBackground(game.map);
  Animate("movein_selecthero", "selectmap_out");
}

void VersusView::WalkedOut() { AudioManager::I().StopMusic(); }

void VersusView::Reset() {
  GameManager::I().map = 0;
  ShowStage();
  p1Choose = p2Choose = false;
  txtSelectP1->SetText(std::string(kSelect));
  txtSelectP2->SetText(std::string(kWaiting));
}

// The map indexes the stage table directly, so it must be a valid row by the time this runs.
void VersusView::ShowStage() { stageName->SetText(Tables().configBattleMap[GameManager::I().map].name); }

// Sprite 1 marks the side whose turn it is: (1, 0) while player 1 picks, (0, 1) while player 2
// does, and (0, 0) once both are confirmed.
void VersusView::SetSprites(int p1, int p2) {
  imgButtonSelectP1->SetSprite(spriteButtonSelect.at(p1));
  imgButtonSelectP2->SetSprite(spriteButtonSelect.at(p2));
}

void VersusView::SetStartButton(bool lit) {
  // Grey is only the look of the button; StartGame makes its own check of p2Choose.
  skelButtonStart->GetNode().grey = !lit;
  if (lit) {
    skelButtonStart->Play("animation");
  } else {
    skelButtonStart->Stop();
  }
}

void VersusView::Animate(std::string_view hero, std::string_view background) {
  animSeletHero->Play(hero);
  animSelectBackground->Play(background);
}

// Toggles player 1. Confirming passes the turn to player 2, or in training confirms that side too.
// Cancelling also withdraws player 2, which keeps the rule that p2Choose is never set without
// p1Choose.
void VersusView::OnP1ChooseDone() {
  p1Choose = !p1Choose;
  if (p1Choose) {
    txtSelectP1->SetText(std::string(kCancel));
    txtSelectP2->SetText(std::string(kSelect));
    SetSprites(0, 1);
    if (InTraining()) {
      p2Choose = true;
      SetStartButton(true);  // Grey would say that it cannot be pressed, and it can.
    }
  } else {
    txtSelectP1->SetText(std::string(kSelect));
    txtSelectP2->SetText(std::string(kWaiting));
    p2Choose = false;
    SetStartButton(false);
    Animate("movein_selecthero", "selectmap_out");
    SetSprites(1, 0);
  }
  PlayClick();
}

void VersusView::OnP2ChooseDone() {
  // The label reads WAITING exactly while player 1 is unconfirmed, so this keeps player 2 from
  // going first.
  if (txtSelectP2->GetText() == kWaiting) return;
  p2Choose = !p2Choose;
  txtSelectP1->SetText(std::string(kCancel));
  if (!p2Choose) {
    txtSelectP2->SetText(std::string(kSelect));
    SetSprites(0, 1);
    SetStartButton(false);
    Animate("movein_selecthero", "selectmap_out");
  } else {
    txtSelectP2->SetText(std::string(kCancel));
    SetSprites(0, 0);
    SetStartButton(true);
    // With both sides confirmed, the hero clip plays out and the stage clip plays in; the cancel
    // branch above reverses this.
    Animate("moveout_selecthero", "selectmap");
  }
}

void VersusView::StartGame() {
  // Testing player 2 is enough, because that flag implies player 1's.
  if (!p2Choose) return;
  PlayClick();
  if (InTraining()) return GameManager::I().OnPlay();
  DialogManager::Show(DialogIndex::BoosterDialog);
}

// Marks one frame, stores the map and then renames the stage. ShowStage reads the stored map, so
// it has to come after the assignment.
void VersusView::OnSelectBackground(int index) {
  for (int map = 0; map < static_cast<int>(imgSelectBackgroundActive.size()); ++map)
    imgSelectBackgroundActive[map]->SetActive(map == index);
  GameManager::I().map = index;
  ShowStage();
  PlayClick();
}

// Goes through the same path as a tap on a stage, so frame, map and name change together.
void VersusView::OnChangeStage() { OnSelectBackground(NextStage()); }

void VersusView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  // Back works in two steps: with player 1 confirmed it only withdraws the confirmations, and the
  // next press leaves for the menu.
  if (!p1Choose) return SwitchTo(ViewIndex::MenuView);
  p1Choose = p2Choose = false;
  txtSelectP1->SetText(std::string(kSelect));
  txtSelectP2->SetText(std::string(kWaiting));
  SetStartButton(false);
}

}  // namespace ember
