/*
 * Runs the two arena tabs, the team one from a single selection, the pair dif3vs3 and
 * currenMap3vs3. Opening the team tab sets the difficulty, that picks a chapter, and OnShowBoss
 * redraws from the pair; the chapter arrows join at that last step. The selection reaches
 * GameManager and PlayState only when OnNext3vs3 has passed its checks and opens the booster
 * dialog.
 */
#include "modes/arena/arena_view.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/ui/clip_animation.h"
#include "modes/tournament/tournament_entry.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/this_platform.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kTournamentTab = 0, kTeamTab = 1, kTabCount = 2;
constexpr int kEasy = 0, kHard = 1;
constexpr int kLastLevel = kLevelsPerChapter - 1;
constexpr int kTeamFightLevel = 15;  // Campaign levels to win first.

// On easy the first open chapter that is not won yet; else, and on hard, the last open one.
int SuggestedChapter(int dif) {
  // With chapters 0 to 2 open and only 0 won on easy, the loop stops at 1; with all three won it
  // ends at 2. When none is open the answer is 0.
  int chapter = 0;
  for (int map = 0; map < kChapterCount; ++map) {
    if (!IsTeamChapterOpen(map, dif)) continue;
    chapter = map;
    if (!DataManager::I().GetCompletedMap3vs3(map, kEasy)) break;
  }
  return chapter;
}

}  // namespace

void ArenaView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Items("trio", [this](Attributes& item) {
    NPC3vs3& trio = npc3vs3s.emplace_back();
    item.Required("npc", trio[0]);
    item.Required("npc2", trio[1]);
    item.Required("npc3", trio[2]);
  });
  // npc3vs3s is later indexed by chapter without a bounds check, so the count is settled here.
  if (npc3vs3s.size() != kChapterCount) fields.Fail("needs one trio for each chapter");
  fields.Children("objVistas", objVistas, kChapterCount);
  fields.Children("toggles", toggles, kTabCount);
  fields.Child("imgBoss", imgBoss);
  fields.Child("txtTitle3vs3", txtTitle3vs3);
  fields.Child("txtDif3vs3", txtDif3vs3);
  fields.Child("txtRewardCount", txtRewardCount);
  fields.Child("txtRewardRate", txtRewardRate);
  fields.Child("btnPreBoss", btnPreBoss);
  fields.Child("btnNextBoss", btnNextBoss);
  fields.Child("btnPreDif", btnPreDif);
  fields.Child("btnNextDif", btnNextDif);
  fields.Child("panelTournament", panelTournament);
  fields.Child("panel3vs3", panel3vs3);
  fields.Child("objLock", objLock);
  fields.Child("objTournamentLock", objTournamentLock);
  fields.Child("objTicket", objTicket);
  fields.Child("objGem", objGem);
  fields.Child("objTitle", objTitle);
  fields.Child("rtfPanel", rtfPanel);
  fields.Child("rtfToggle", rtfToggle);

  // Adds the click sound for presses alone, so that Setup can call OnToggle silently. The
  // handler's int becomes a bool for OnChangeBoss3vs3: 0 steps back, anything else forward.
  // OnNext3vs3 is not wrapped because it plays its own click.
  const auto withClick = [this](auto action) {
    return [this, action](int argument) {
      PlayClick();
      (this->*action)(argument);
    };
  };
  fields.Handler("OnToggle", withClick(&ArenaView::OnToggle));
  fields.Handler("OnSelectDif", withClick(&ArenaView::OnSelectDif));
  fields.Handler("OnChangeBoss3vs3", withClick(&ArenaView::OnChangeBoss3vs3));
  fields.Handler("OnNextTournament", Action(EnterTournament));
  fields.Handler("OnNext3vs3", [this] { OnNext3vs3(); });
}

void ArenaView::Setup(const ViewParams& params) {
  View::Setup(params);
  if (ThisPlatform::IsIphoneX()) rtfToggle->position = {160, -180};
  if (ThisPlatform::IsTablet()) {
    objTitle->SetActive(false);
    rtfPanel->SetScale(0.75f);
    rtfToggle->SetScale(0.75f);
    rtfPanel->position = {20, 80};
  }
  objTournamentLock->SetActive(!IsTournamentOpen());
  const auto* arena = params.Find<ArenaParams>();
  // A caller that passes no ArenaParams lands on the tournament tab.
  OnToggle(arena && arena->is3vs3 ? kTeamTab : kTournamentTab);
}

void ArenaView::Localize() {
  // Chapters count from 0 in code and from 1 in the texts: chapter 2 reads "3 - " and then the
  // text of Campaign.Chapter3.
  const int number = currenMap3vs3 + 1;
  txtTitle3vs3->SetText(fmt::format("{} - {}", number, Localized(fmt::format("Campaign.Chapter{}", number))));
  txtDif3vs3->SetText(Localized(dif3vs3 == kHard ? "Other.Hard" : "Other.Easy"));
}

void ArenaView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::SELECTMODE); }

void ArenaView::WalkedIn() {
  if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
}

void ArenaView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchBehindCurtain(ViewIndex::MenuView);
}

void ArenaView::OnToggle(int id) {
  for (int tab = 0; tab < kTabCount; ++tab) toggles[tab]->SetOn(tab == id);
  panelTournament->SetActive(id == kTournamentTab);
  panel3vs3->SetActive(id == kTeamTab);
  // This view writes game.dif only when a fight is set up, so coming back to the tab drops a
  // difficulty that was merely looked at.
  if (id == kTeamTab) OnSelectDif(GameManager::I().dif);
}

void ArenaView::OnSelectDif(int dif) {
  dif3vs3 = dif;
  // The chapter is chosen anew for each difficulty, as the open chapters can differ.
  currenMap3vs3 = SuggestedChapter(dif);
  btnPreDif->SetUsable(dif == kHard);
  btnNextDif->SetUsable(dif == kEasy);
  OnShowBoss();
}

void ArenaView::OnChangeBoss3vs3(bool isNext) {
  currenMap3vs3 = std::clamp(currenMap3vs3 + (isNext ? 1 : -1), 0, kChapterCount - 1);
  OnShowBoss();
}

void ArenaView::OnShowBoss() {
  const DataManager& data = DataManager::I();
  // Locked chapters can still be browsed; they show black figures and the lock, and OnNext3vs3
  // turns them away.
  const bool isLocked = !IsTeamChapterOpen(currenMap3vs3, dif3vs3);
  const bool isWon = data.GetCompletedMap3vs3(currenMap3vs3, dif3vs3);
  for (int map = 0; map < kChapterCount; ++map) objVistas[map]->SetActive(map == currenMap3vs3);
  imgBoss->Show(npc3vs3s[currenMap3vs3], isLocked);
  imgBoss->GetNode().Get<ClipAnimation>()->Play();
  objLock->SetActive(isLocked);
  // Foretells what PopupWin3vs3 pays: the ticket for a first win at this difficulty, gems after
  // it.
  objTicket->SetActive(!isWon);
  objGem->SetActive(isWon);
  txtRewardCount->SetText(
      fmt::format("{}/{}", data.Get3vs3RewardCount(currenMap3vs3, dif3vs3), ConfigDataManager::Reward3vs3Count));
  txtRewardRate->SetText(fmt::format("{}% drop", ConfigDataManager::Reward3vs3Rate));
  btnPreBoss->SetUsable(currenMap3vs3 > 0);
  btnNextBoss->SetUsable(currenMap3vs3 < kChapterCount - 1);
  Localize();
}

void ArenaView::OnNext3vs3() const {
  GameManager& game = GameManager::I();
  PlayClick();
  // The total level is checked before the chapter, so a newcomer hears of that condition first.
  if (game.GetTotalLevel() < kTeamFightLevel) return ShowLockedFeature(kTeamFightLevel, "3v3");
  if (!IsTeamChapterOpen(currenMap3vs3, dif3vs3)) {
    if (dif3vs3 == kHard) {
      LogInfo("------------>> thắng chế độ dễ để mở khóa");
    } else {
      LogInfo("------------>> chơi hết campain map {} để mở khóa", currenMap3vs3);
    }
    ShowMessageWithOption(dif3vs3 == kHard ? "Win in easy mode first"
                                           : fmt::format("Defeat the last boss of chapter {} first", currenMap3vs3 + 1),
                          Localized("Other.OK"));
    return;
  }

  AudioManager::I().StopMusic();
  const NPC3vs3& trio = npc3vs3s[currenMap3vs3];
  game.dif = dif3vs3;
  game.gameMode = GameMode::MODE_3VS3;
  // Must be set before the dialog opens, since BoosterDialog3vs3::Setup reads player as the first
  // team slot.
  game.player = game.cachePlayer3vs3;
  game.npc = trio[0];
  game.npc2 = trio[1];
  game.npc3 = trio[2];
  // The fight counts as the chapter's last level; PopupWin3vs3 later reads MapSelected as the
  // chapter it was won in.
  PlayState::I().LevelSelected = kLastLevel;
  PlayState::I().MapSelected = currenMap3vs3;
  DialogManager::Show(DialogIndex::BoosterDialog3vs3);
}

}  // namespace ember
