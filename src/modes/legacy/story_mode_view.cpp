/*
 * Prepares a campaign fight by showing the player's hero beside the opponent already stored in
 * GameManager::npc. Entering the view picks a difficulty and restores the last hero; taps then go
 * through OnChooseFighter and OnSelectDifficult. StartGame stores the hero and either starts
 * training at once or opens the booster dialog. The level, map and opponent come from the
 * PlayState and GameManager singletons, so they must be set before the view is entered.
 */
#include "modes/legacy/story_mode_view.h"

#include <array>

#include "battle/fx_hero.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/text/text_case.h"
#include "engine/ui/clip_animation.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"

namespace ember {
namespace {

constexpr int kDifficulties = 4;
constexpr int kFlagChapter = 1;  // The chapter whose unlock flags open the difficulties.
// Seconds for which the blocking panel stays up before the tutorial appears.
constexpr float kTutorialBlock = 2;

}  // namespace

void StoryModeView::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  heroes.Bind(fields);
  fields.Child("P1Image", P1Image);
  fields.Child("P2Image", P2Image);
  fields.Child("fxHeroP1", fxHeroP1);
  fields.Child("fxHeroP2", fxHeroP2);
  fields.Child("txtNameP1", txtNameP1);
  fields.Child("txtNameP2", txtNameP2);
  fields.Child("txtLevel", txtLevel);
  fields.Child("txtMode", txtMode);
  fields.Child("imgRank", imgRank);
  fields.Child("objSelectMode", objSelectMode);
  fields.Child("tfArrow", tfArrow);
  fields.Child("panelBlock", panelBlock);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Children("txtDifs", txtDifs, kDifficulties);
  fields.Required("colorLock", colorLock);
  fields.Child("animSeletHero", animSeletHero);
  fields.Child("tutorialView", tutorialView);
  fields.Handler("OnChangeDifficult", [this] { OnChangeDifficult(); });
  fields.Handler("OnSelectDifficult", [this](int dif) { OnSelectDifficult(dif); });
  fields.Handler("StartGame", [this] { StartGame(); });
}

void StoryModeView::OnFirstFrame() {
  imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(HeroRecord(GameManager::I().player).getRank())));
  const bool tall = ThisPlatform::IsIphoneX();
  tfButtonBack->position.x = tall ? 96 : 54;
  // Only a tutorial still pending is started, so one already under way or done does not block the
  // screen again.
  if (tutorialView->GetState() == TutorialView1::State::Pending) Start(ShowTutorial());
}

// Runs as a coroutine: the panel goes up, the wait passes without holding up the frame, and the
// first hero slot becomes the tutorial's first target before it is shown. The fighter list must
// not be empty, since front() has no check.
Routine StoryModeView::ShowTutorial() {
  panelBlock->SetActive(true);
  co_await Seconds(kTutorialBlock);
  tutorialView->SetElement(0, heroes.fighterList.front()->GetNode());
  tutorialView->OnShow();
  panelBlock->SetActive(false);
}

void StoryModeView::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  panelBlock->SetActive(false);
  // The first callback chooses the tapped hero and moves the tutorial on. The second is for a hero
  // not yet unlocked: it leaves the current choice alone and offers the way to the shop.
  heroes.CheckUnlockData(
      [this](int hero) {
        PlaySound(MenuSoundIndex::CHOOSE);
        OnChooseFighter(hero);
        tutorialView->OnNextTutorial();
      },
      [](int hero) {
        PlaySound(MenuSoundIndex::CHOOSE);
        ShowMessageWithOption(ToUpper(HeroRecord(hero).name) + " hasn't unlocked!!", "UNLOCK",
                              [] { SwitchTo(ViewIndex::ShopView); });
      });
}

bool StoryModeView::IsLocked(int dif) const {
  // A flag of 0 means locked. The answer depends on the selected level, so it can differ from one
  // visit to the next.
  return DataManager::I().OnGetUnlockLevel(PlayState::I().LevelSelected, dif, kFlagChapter) == 0;
}

void StoryModeView::WalkedIn() {
  PlayMusic(MusicIndex::WORLDMAP);
  // Takes the lowest open difficulty: flags 0, 1, 1, 0 give 1. If none is open, currentDifficult
  // keeps its earlier value.
  for (int dif = 0; dif < kDifficulties; ++dif) {
    if (IsLocked(dif)) continue;
    currentDifficult = static_cast<GameDifficult>(dif);
    break;
  }
  const int saved = DataManager::I().saveData.lastHeroChoose;
  // A saved index past the end of the hero table falls back to hero 0; with 30 heroes, a saved 30
  // becomes 0.
  OnChooseFighter(saved < Tables().configHeroData.Count() ? saved : 0);
  txtMode->SetText(std::string(DifficultName(currentDifficult)));

  const int npc = GameManager::I().npc;
  const ConfigFighterRecord& enemy = EnemyRecord(npc);
  ShowOpponentFigure(*P2Image, npc);
  txtNameP2->SetText(enemy.name_show);
  fxHeroP2->OnShow(ToInt(enemy.rank));
  const PlayState& selected = PlayState::I();
  // Map and level are stored from zero but shown from one: map 0 with level 4 reads "Level 1.5".
  txtLevel->SetText(fmt::format("Level {}.{}", selected.MapSelected + 1, selected.LevelSelected + 1));
}

void StoryModeView::WalkedOut() { AudioManager::I().StopMusic(); }

void StoryModeView::OnChooseFighter(int hero) {
  ShowHeroFigure(*P1Image, hero);
  // Choose returns the text for the name label, and StartGame later takes the fighter from
  // heroes.currentIndex. A change of hero should therefore go through here, or figure, name and
  // rank drift apart from the one who fights.
  txtNameP1->SetText(heroes.Choose(hero));
  const ERank rank = HeroRecord(hero).getRank();
  fxHeroP1->OnShow(ToInt(rank));
  imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(rank)));
}

void StoryModeView::OnChangeDifficult() {
  isShowSelectDif = !isShowSelectDif;
  objSelectMode->SetActive(isShowSelectDif);
  tfArrow->scale.y = isShowSelectDif ? -1 : 1;
  animSeletHero->Play(isShowSelectDif ? "moveout_selecthero" : "movein_selecthero");
  // Repainted on opening and on closing. These tints are more than decoration: OnSelectDifficult
  // reads them to tell whether a difficulty is locked.
  for (int dif = 0; dif < kDifficulties; ++dif) txtDifs[dif]->tint = IsLocked(dif) ? colorLock : Color{};
}

void StoryModeView::OnSelectDifficult(int dif) {
  // Closing the list first also repaints the tints, so the test below sees the current locks. It
  // compares colours, so colorLock must differ from the default Color, or open difficulties would
  // count as locked too.
  if (isShowSelectDif) OnChangeDifficult();
  if (txtDifs.at(dif)->tint == colorLock) {
    ShowMessage(fmt::format("You must win the {} difficulty level first!", DifficultName(currentDifficult)));
    return;
  }
  currentDifficult = static_cast<GameDifficult>(dif);
  txtMode->SetText(std::string(DifficultName(currentDifficult)));
}

void StoryModeView::StartGame() {
  PlayClick();
  GameManager& game = GameManager::I();
  // Stored ahead of the branch, because both the direct start and the dialog lead on with this
  // hero.
  game.player = heroes.currentIndex;
  if (game.gameMode == GameMode::TRANING) {
    game.OnPlay();
  } else {
    DialogManager::Show(DialogIndex::BoosterDialog);
  }
  tutorialView->OnNextTutorial();
}

void StoryModeView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  SwitchTo(ViewIndex::SelectLevelView);
}

// Levels 8 to 37 are looked up in the table, and others come back unchanged. Level 8 gives entry
// 0, which is 13; level 10 gives entry 2, which is 8; level 37 gives the last entry, 12. The table
// holds each number from 8 to 37 once, so two levels never share a fighter.
int StoryModeView::GetFighter(int level) {
  static constexpr std::array<int, 30> kFighters{13, 14, 8,  15, 16, 17, 23, 25, 31, 18, 32, 19, 20, 33, 34,
                                                 35, 26, 27, 21, 28, 36, 29, 37, 22, 30, 9,  10, 11, 24, 12};
  constexpr int kFirst = 8;
  if (level < kFirst || level >= kFirst + static_cast<int>(kFighters.size())) return level;
  return kFighters[level - kFirst];
}

}  // namespace ember
