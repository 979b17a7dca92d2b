/*
 * Runs a carousel of chapter cards for three-against-three fights on two difficulties. Setup works
 * out whether hard is open; WalkedIn then listens to the carousel and puts the stored difficulty
 * through OnSelectDif, which redraws the locks and scrolls to the last open chapter. SelectMap
 * writes the chapter, the level and the three opponents into the PlayState and GameManager
 * singletons, then opens the booster dialog.
 */
#include "modes/legacy/select_3vs3_view.h"

#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/ui/carousel.h"
#include "modes/campaign/chapter_screen.h"
#include "modes/campaign/map_scroll_item.h"
#include "services/ads_manager.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {
namespace {

constexpr int kEasy = 0, kHard = 1;
// Levels count from zero, so the last one is one less than the number of levels.
constexpr int kLastLevel = kLevelsPerChapter - 1;

}  // namespace

// The forwarding methods below dereference card without a check, so none of them may run before
// this binding.
void Map3vs3ScrollItem::Bind(Binder& fields) {
  fields.Sibling(card);
  fields.Required("npc", trio[0]);
  fields.Required("npc2", trio[1]);
  fields.Required("npc3", trio[2]);
}

int Map3vs3ScrollItem::mapId() const { return card->mapId; }
bool Map3vs3ScrollItem::isLocked() const { return card->isLocked; }
void Map3vs3ScrollItem::ShowLock() const { card->ShowLock(); }
void Map3vs3ScrollItem::Show() const { card->ShowUnlocked(); }

void Select3vs3View::Bind(Binder& fields) {
  LegacyView::Bind(fields);
  fields.Children("mapScrollItems", mapScrollItems, kChapterCount);
  fields.Child("magnetic", magnetic);
  fields.Child("imgButtonHard", imgButtonHard);
  fields.Required("spriteButtonDefault_Hard", spriteButtonDefault_Hard);
  fields.Required("spriteButtonLock_Hard", spriteButtonLock_Hard);
  fields.Child("objSelectEasy", objSelectEasy);
  fields.Child("objSelectHard", objSelectHard);
  fields.Child("txtTitle", txtTitle);
  fields.Child("tfBack", tfBack);
  fields.Child("tfbuttonMode", tfbuttonMode);
  fields.Child("panelBlock", panelBlock);
  fields.Child("txtChapterName", txtChapterName);
  fields.Handler("OnSelectDif", [this](int dif) { OnSelectDif(dif); });
  // The handler receives a position in mapScrollItems, not a map id; at() throws when it is out of
  // range.
  fields.Handler("SelectMap", [this](int card) { SelectMap(*mapScrollItems.at(card)); });
  fields.Handler("OnGotoMap", [this](int map) { magnetic->ScrollTo(map); });
}

void Select3vs3View::Setup(const ViewParams& params) {
  LegacyView::Setup(params);
  FitChapterScreen(*tfBack, *txtTitle, *tfbuttonMode);
  panelBlock->SetActive(false);
  // Winning map 0 on easy opens hard. The answer is kept until the next Setup.
  isLockedHard = !DataManager::I().GetCompletedMap3vs3(0, kEasy);
  imgButtonHard->SetSprite(isLockedHard ? spriteButtonLock_Hard : spriteButtonDefault_Hard);
}

void Select3vs3View::OnSelectDif(int dif) {
  if (dif == kHard && isLockedHard) {
    // Falls back to easy instead of returning, so the rest still runs and the stored difficulty,
    // the two markers and the cards agree. This also covers WalkedIn passing on a stored hard
    // while hard is locked.
    dif = kEasy;
    ShowMessage(Localized("Other.NotificationSelectMode"));
  }
  GameManager::I().dif = dif;
  objSelectEasy->SetActive(dif == kEasy);
  objSelectHard->SetActive(dif == kHard);
  // The last open card in list order wins: with maps 0, 1 and 2 open and 3 locked, the carousel
  // goes to 2. It stays at 0 when no card is open.
  int lastOpen = 0;
  for (const Map3vs3ScrollItem* card : mapScrollItems) {
    if (IsTeamChapterOpen(card->mapId(), dif)) {
      card->Show();
      lastOpen = card->mapId();
    } else {
      card->ShowLock();
    }
  }
  magnetic->ScrollTo(lastOpen);
}

void Select3vs3View::SelectMap(const Map3vs3ScrollItem& card) {
  PlaySound(MenuSoundIndex::CHOOSE);
  // A locked card leaves before the music stops or any selection is written.
  if (card.isLocked()) {
    return RefuseLockedChapter(magnetic);
  }
  AudioManager::I().StopMusic();
  PlayState& selected = PlayState::I();
  selected.LevelSelected = kLastLevel;
  selected.MapSelected = card.mapId();
  GameManager& game = GameManager::I();
  game.npc = card.trio[0];
  game.npc2 = card.trio[1];
  game.npc3 = card.trio[2];
  DialogManager::Show(DialogIndex::BoosterDialog3vs3);
}

void Select3vs3View::WalkedIn() {
  AdsManager::Instance().RequestInterstitial();
  // Subscribed before OnSelectDif scrolls the carousel. The label is still set by hand at the end,
  // which covers a scroll that changes no selection; chapter 0 reads as 1.
  magnetic->onSelectionChanged.Subscribe(this, [this](int chapter) {
    PlaySound(MenuSoundIndex::CHAR_SELECTED);
    txtChapterName->SetText(Localized("Other.Chapter", chapter + 1));
  });
  if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
  OnSelectDif(GameManager::I().dif);
  txtChapterName->SetText(Localized("Other.Chapter", magnetic->Selected() + 1));
}

// The callback captures this view, so it must not outlast the visit.
void Select3vs3View::WalkedOut() { magnetic->onSelectionChanged.Unsubscribe(this); }

void Select3vs3View::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  SwitchTo(ViewIndex::MenuView);
}

}  // namespace ember
