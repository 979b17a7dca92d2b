/*
 * Lets the player choose a difficulty and a chapter, and leaves both in shared state for the
 * screens that follow: the difficulty in GameManager, the chapter and level in PlayState. Setup
 * brings the unlock data up to date, and each change of difficulty goes through OnSelectDif to
 * ShowChapters, which refreshes the cards and picks the one to scroll to. The carousel holds the
 * current position, and the title is read from it. SelectMap is the way on to the level screen,
 * and turns locked cards away.
 */
#include "modes/campaign/select_map_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/carousel.h"
#include "modes/campaign/chapter_screen.h"
#include "modes/campaign/map_scroll_item.h"
#include "services/ads_manager.h"
#include "ui/messages.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kEasy = 0, kHard = 1;

// The easy pointer stops at the last chapter, so that one's boss has to be asked for.
int ChaptersFinishedOnEasy() {
  // Normally MapCurrent itself is the count: at 2, chapters 0 and 1 are finished. Only the last
  // level of the last chapter, once completed, lifts the result to kChapterCount.
  const DataManager& data = DataManager::I();
  return data.GetCompletedLevel(kLevelsPerChapter - 1, kEasy, kChapterCount - 1) ? kChapterCount
                                                                                 : data.MapCurrent.Get();
}

int LevelsOpen(int dif, int map) {
  int open = 0;
  for (int level = 0; level < kLevelsPerChapter; ++level) open += DataManager::I().OnGetUnlockLevel(level, dif, map);
  return open;
}

}  // namespace

void SelectMapView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Children("mapScrollItems", mapScrollItems, kChapterCount);
  fields.Child("magnetic", magnetic);
  fields.Child("objSelectEasy", objSelectEasy);
  fields.Child("objSelectHard", objSelectHard);
  fields.Child("objLockHard", objLockHard);
  fields.Child("objTitle", objTitle);
  fields.Child("tfBack", tfBack);
  fields.Child("tfbuttonMode", tfbuttonMode);
  fields.Child("panelBlock", panelBlock);
  fields.Child("txtChapterName", txtChapterName);
  fields.Child("tutorialView", tutorialView);
  fields.Handler("OnSelectDif", [this](int dif) {
    PlayClick();
    OnSelectDif(dif);
  });
  // The number is a place in mapScrollItems, and at() throws if it is out of range.
  fields.Handler("SelectMap", [this](int card) { SelectMap(*mapScrollItems.at(card)); });
  fields.Handler("OnGotoMap", [this](int map) { magnetic->ScrollTo(map); });
  fields.Handler("OnOpened", [this] { panelBlock->SetActive(false); });
}

void SelectMapView::Setup(const ViewParams& params) {
  View::Setup(params);
  FitChapterScreen(*tfBack, *objTitle, *tfbuttonMode);
  panelBlock->SetActive(true);

  DataManager& data = DataManager::I();
  data.OnUnlockedLevel(0, kEasy, 0);
  // Repeats the hard unlocks on each visit, from the easy progress. With two chapters finished,
  // the first level of chapters 0 and 1 opens on hard and MapHardCurrent ends at 1. With none
  // finished the loop does not run and the lock stays over the hard button.
  for (int map = 0; map < ChaptersFinishedOnEasy(); ++map) {
    data.OnUnlockedLevel(0, kHard, map);
    data.MapHardCurrent = map;
  }
  objLockHard->SetActive(ChaptersFinishedOnEasy() == 0);
}

// Chapters count from 0 and are shown from 1.
void SelectMapView::Localize() { txtChapterName->SetText(Localized("Other.Chapter", magnetic->Selected() + 1)); }

void SelectMapView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::MENU);
  // Comes first, because it settles the difficulty and scrolls the carousel, while the two calls
  // below read the selection. It is called without the click that the button's handler adds.
  OnSelectDif(GameManager::I().dif);
  magnetic->JumpTo(magnetic->Selected());
  Localize();
}

void SelectMapView::WalkedIn() {
  AdsManager::Instance().RequestInterstitial();
  // PreWalkIn sets the title itself, so changes are followed only from here on, until WalkedOut
  // unsubscribes.
  magnetic->onSelectionChanged.Subscribe(this, [this](int) {
    PlaySound(MenuSoundIndex::CHAR_SELECTED);
    Localize();
  });
  if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);

  // A player who went on from fight to fight may be past the first chapter by now.
  MapScrollItem& card = *mapScrollItems.at(magnetic->Selected());
  tutorialView->SetElement(0, card.GetNode());
  // Has to run before isTutorialRunning is asked, so that the highlight follows the tutorial just
  // shown.
  tutorialView->OnShow();
  card.SetHighlighted(tutorialView->isTutorialRunning());
  tutorialView->onNextTutorial.Subscribe(&card, [&card] { card.SetHighlighted(false); });
}

void SelectMapView::WalkedOut() { magnetic->onSelectionChanged.Unsubscribe(this); }

void SelectMapView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchBehindCurtain(ViewIndex::MenuView);
}

void SelectMapView::OnSelectDif(int dif) {
  // A refused hard falls back to easy, which is also stored as the difficulty, and the message
  // then tells the player why.
  const bool isRefused = dif == kHard && ChaptersFinishedOnEasy() == 0;
  ShowChapters(isRefused ? kEasy : dif);
  if (isRefused) ShowMessage(Localized("Other.NotificationSelectMode"));
}

void SelectMapView::ShowChapters(int dif) {
  const DataManager& data = DataManager::I();
  // Has to be read before the next line overwrites the old difficulty.
  const bool hasChanged = GameManager::I().dif != dif;
  GameManager::I().dif = dif;
  objSelectEasy->SetActive(dif == kEasy);
  objSelectHard->SetActive(dif == kHard);

  const int lastOpen = dif == kEasy ? data.MapCurrent : data.MapHardCurrent;
  for (MapScrollItem* card : mapScrollItems) {
    if (card->mapId <= lastOpen) {
      card->Show(LevelsOpen(dif, card->mapId));
    } else {
      card->ShowLock();
    }
  }

  PlayState& state = PlayState::I();
  // The player's chapter is kept unless there is none yet, the difficulty changed, or its card is
  // locked now; then the furthest open chapter and its level are taken together. The negative test
  // comes first so that at() is not given a negative index, and the cards are refreshed above so
  // that isLocked fits this difficulty.
  if (state.MapSelected < 0 || hasChanged || mapScrollItems.at(state.MapSelected)->isLocked) {
    state.MapSelected = lastOpen;
    state.LevelSelected = dif == kEasy ? data.LevelCurrent : data.LevelHardCurrent;
  }
  magnetic->ScrollTo(state.MapSelected);
}

void SelectMapView::SelectMap(const MapScrollItem& card) {
  PlaySound(MenuSoundIndex::CHOOSE);
  // A locked card returns here, before the music stops or the selection changes.
  if (card.isLocked) {
    return RefuseLockedChapter(magnetic);
  }
  AudioManager::I().StopMusic();
  PlayState::I().MapSelected = card.mapId;
  // Moves the tutorial on, which also takes the highlight off the card through the subscription
  // made in WalkedIn.
  tutorialView->OnNextTutorial();
  ViewManager::SwitchBehindCurtain(ViewIndex::SelectLevelView);
}

}  // namespace ember
