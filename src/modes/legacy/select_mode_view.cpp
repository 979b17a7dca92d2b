/*
 * Lets the player pick a mode card and a difficulty, keeping both in the view and redrawing the
 * labels from them through ShowMode. Only the campaign card can be chosen; the others answer with
 * a message and change nothing. OnGo hands the mode to GameManager and moves on to the map
 * selection when it is the campaign.
 */
#include "modes/legacy/select_mode_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_records.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "modes/legacy/hero_pick.h"
#include "ui/messages.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

constexpr int kModeCount = 4;
// Card positions are cast to and from GameMode, so the order of the cards has to match the values
// of that enum.
constexpr int kCampaignCard = 1;

}  // namespace

void SelectModeView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Child("LBL_MODE_NAME", LBL_MODE_NAME);
  fields.Child("LBL_RULE", LBL_RULE);
  fields.Child("LBL_REWARD", LBL_REWARD);
  fields.Child("LBL_DIFFICULT", LBL_DIFFICULT);
  fields.Children("BTN_MODES", BTN_MODES, kModeCount);
  fields.Children("imgActives", imgActives, kModeCount);
  fields.Child("tfContent", tfContent);
  fields.Child("horizontal", horizontal);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("tutorialView", tutorialView);
  fields.Handler("OnSelectMode", [this](int mode) { OnSelectMode(mode); });
  fields.Handler("OnDifficultChange", [this] { OnDifficultChange(); });
  fields.Handler("OnGo", [this] { OnGo(); });
}

void SelectModeView::Setup(const ViewParams& params) {
  View::Setup(params);
  const bool tall = ThisPlatform::IsIphoneX();
  // Both branches set scale and spacing outright, so running Setup again does not add up. The back
  // button is moved only off tablets, to 100 on a tall phone and 54 otherwise.
  if (ThisPlatform::IsTablet()) {
    tfContent->SetScale(0.8f);
    horizontal->SetSpacing({-70, 0});
  } else {
    tfContent->SetScale(1);
    horizontal->SetSpacing({-58, 0});
    tfButtonBack->position.x = tall ? 100 : 54;
  }
  ShowMode();
}

void SelectModeView::ShowMode() {
  // The record can be null, in which case the name and rule are blanked instead of keeping the
  // text of the previous choice.
  const ConfigGameModeRecord* mode = ModeRecord(currentGameMode, currentDifficult);
  LBL_MODE_NAME->SetText(mode ? mode->name + " MODE" : std::string());
  LBL_RULE->SetText(mode ? mode->rule : std::string());
  LBL_REWARD->SetText(RewardText(currentGameMode, currentDifficult));
  LBL_DIFFICULT->SetText(std::string(DifficultName(currentDifficult)));
  for (int card = 0; card < kModeCount; ++card) {
    BTN_MODES[card]->tint = Color{};
    imgActives[card]->SetActive(card == ToInt(currentGameMode));
  }
}

void SelectModeView::OnSelectMode(int mode) {
  PlaySound(MenuSoundIndex::CHOOSE);
  // Refused before currentGameMode or the tutorial is touched, so the old choice stays marked and
  // the tutorial keeps waiting at its step.
  if (mode != kCampaignCard) {
    ShowMessage("Comming Soon!");
    return;
  }
  currentGameMode = static_cast<GameMode>(mode);
  ShowMode();
  tutorialView->OnNextTutorial();
}

void SelectModeView::OnDifficultChange() {
  PlaySound(MenuSoundIndex::CHOOSE);
  // Steps through four difficulties and wraps round: value 3 becomes (3 + 1) % 4 = 0.
  currentDifficult = static_cast<GameDifficult>((ToInt(currentDifficult) + 1) % 4);
  DataManager::I().SaveGameData();
  ShowMode();
}

void SelectModeView::OnGo() {
  PlayClick();
  // Stored before the switch so that the next screen can already read it. With a mode other than
  // the campaign it is still stored, but the view stays.
  GameManager::I().gameMode = currentGameMode;
  tutorialView->OnNextTutorial();
  if (ToInt(currentGameMode) == kCampaignCard) SwitchTo(ViewIndex::SelectMapView);
}

void SelectModeView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ClearBackTo(ViewIndex::MenuView);
}

void SelectModeView::WalkedIn() {
  PlayMusic(MusicIndex::MENU);
  tutorialView->OnShow();
}

void SelectModeView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace ember
