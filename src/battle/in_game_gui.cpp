/*
 * Leads the player from the fight to its outcome with timed routines. ActEndFight takes the first
 * verdict, caches a campaign win and starts the winner's or loser's sequence; both show the two
 * fighters in turn and then branch by game mode into a popup, an offer or another view. Pausing
 * goes through OnPause, which halts the manager, then game time, and then opens the view. In a
 * team fight, ShowNewEnemy instead waits for the fallen fighter to land before it asks the manager
 * for the next one.
 */
#include "battle/in_game_gui.h"

#include <memory>
#include <utility>

#include "battle/camera_fx_handle.h"
#include "battle/hub.h"
#include "battle/in_game_manager.h"
#include "battle/result_popup.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"
#include "fight/base_character.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "ui/back_key.h"
#include "ui/dialog_manager.h"
#include "ui/this_platform.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr float kNotchInset = 50;
constexpr float kBeforeKnockOut = 1, kKnockOutSeconds = 2, kCloseUpSeconds = 3, kBeforeNewEnemy = 1;
constexpr float kQuickWinSeconds = 180;
constexpr int kLastLevelWithoutTalent = 3, kFirstChapterAllTalents = 2;
constexpr float kFreeSpinThreshold = 0.7f;
constexpr int kMostEarlierFreeSpins = 4;

// Asked right after CacheLevelWin and again before the lucky card, so both rewards depend on a
// cached win not yet counting as a completed level.
bool IsFirstClear() {
  const PlayState& play = PlayState::I();
  return !DataManager::I().GetCompletedLevel(play.LevelSelected, GameManager::I().dif, play.MapSelected);
}

void RecordCampaignWin() {
  const PlayState& play = PlayState::I();
  const InGameManager& battle = InGameManager::I();
  // The tutorial earns this star however long it takes.
  const bool quick = battle.fightTime < kQuickWinSeconds || play.isTutorial;
  // Exactly half the health is not enough. A win after 120 seconds with 40 of 100 HP gives {true,
  // true, false}.
  const bool healthy = battle.playerP1->HP() > battle.playerP1->maxHP / 2;
  DataManager::I().CacheLevelWin({.level = play.LevelSelected,
                                  .map = play.MapSelected,
                                  .dif = GameManager::I().dif,
                                  .isWin = true,
                                  .isStars = {true, quick, healthy}});
  // On map 1, level 3 adds no talent slot and level 4 does; from map 2 on, every level does on its
  // first clear.
  if (IsFirstClear() && (play.LevelSelected > kLastLevelWithoutTalent || play.MapSelected >= kFirstChapterAllTalents))
    DataManager::I().AddSlotTalentUpgrade();
}

void CountCampaignFight() {
  DataManager::I().UpdateDailyMission(GameManager::I().dif == 0 ? TypeMission::STORY_MODE_NORMAL
                                                                : TypeMission::STORY_MODE_HARD);
}

void CountTournamentFight(bool isWin) {
  DataManager& data = DataManager::I();
  data.UpdateDailyMission(TypeMission::TOURNAMENT);
  Analytics().winrateTournament(isWin ? "win" : "lose");
  isWin ? data.OnWinTournament() : data.OnLoseTournament();
}

bool DrawsFreeSpin() {
  Random& random = Random::Rules();
  // Both draws must reach the threshold, which for even draws from 0 to 1 happens about 9 times in
  // 100. The second number is taken only if the first passes, so reordering these tests changes
  // how far the Rules sequence advances.
  return random.Value() > kFreeSpinThreshold && random.Value() >= kFreeSpinThreshold && !PlayState::I().isTutorial &&
         StoredInt("remaining.freespin").Get() <= kMostEarlierFreeSpins;
}

}  // namespace

void InGameGUI::Bind(Binder& fields) {
  fields.Child("p1Hub", p1Hub);
  fields.Child("p2Hub", p2Hub);
  fields.Child("menuBtn", menuBtn);
  fields.Child("pushBtn", pushBtn);
  fields.Child("skePlay", skePlay);
  fields.Child("winImg", winImg);
  fields.Child("loseImg", loseImg);
  fields.Child("tfControl", tfControl);
  // Not through the binder, which would pass over those inside the two displays.
  GetNode().Visit([this](Node& node) {
    if (node.name == "tfAllUI") tfAllUI.emplace_back(&node);
  });
  // These may be null: a missing offer is skipped by ShowUntilClosed, and a missing popup is
  // handled by ShowResult.
  fields.OptionalChild("popupWin", popupWin);
  fields.OptionalChild("popupWin3vs3", popupWin3vs3);
  fields.OptionalChild("popupLose", popupLose);
  fields.OptionalChild("objLuckyCard", objLuckyCard);
  fields.OptionalChild("objFreeSpin", objFreeSpin);
  fields.Handler("OnPause", [this] { OnPause(); });
}

void InGameGUI::OnFirstFrame() {
  if (!ThisPlatform::IsIphoneX()) return;
  tfControl->size.x = -2 * kNotchInset;
  p1Hub->GetNode().size.x = p2Hub->GetNode().size.x = -kNotchInset;
  // The shifts mirror each other: p1Hub moves by 25 and p2Hub by -25, half of the inset of 50.
  p1Hub->GetNode().position.x += kNotchInset / 2;
  p2Hub->GetNode().position.x -= kNotchInset / 2;
}

void InGameGUI::OnFrame() {
  const InGameManager& battle = InGameManager::I();
  // BackKey::Take comes last so that the key is taken only when the pause can really open.
  if (battle.isFighting && !battle.pause && menuBtn->ActiveSelf() && BackKey::Take()) OnPause();
}

// The fight stops here and not only when the view arrives, so that it cannot be decided in the frames between.
void InGameGUI::OnPause() {
  // The pause flag also turns away a second request while the view is already open.
  if (PlayState::I().isTutorial || InGameManager::I().pause) return;
  InGameManager::I().OnPause();
  // A scale of 0 also freezes the waits of the routines here, which run on game time.
  Time::SetScale(0);
  ViewManager::SwitchView(ViewIndex::PauseView);
}

void InGameGUI::ScaleAllUI(float scale) {
  if (PlayState::I().isTutorialUI) return;
  // Scaling to 0 hides the parts without touching their active flags, which the other methods here
  // set and read.
  for (Node* part : tfAllUI) part->SetScale(scale);
}

void InGameGUI::GetReadyFX() { skePlay->Play("ready"); }

void InGameGUI::ReadyFX() {
  PlaySound(MenuSoundIndex::FIGHT);
  skePlay->Play("fight");
}

void InGameGUI::WinFX() { Start(Verdict(true)); }
void InGameGUI::LoseFX() { Start(Verdict(false)); }

// The picture appears three seconds after the call, and stays until HideAll runs on the way to an
// offer or a result.
Routine InGameGUI::Verdict(bool isWin) {
  co_await Seconds(kBeforeKnockOut);
  PlaySound(MenuSoundIndex::KO);
  skePlay->Play("ok");
  co_await Seconds(kKnockOutSeconds);
  PlaySound(isWin ? MenuSoundIndex::YOU_WIN : MenuSoundIndex::YOU_LOSE);
  (isWin ? winImg : loseImg)->SetActive(true);
}

void InGameGUI::HideAll() {
  winImg->SetActive(false);
  loseImg->SetActive(false);
}

void InGameGUI::ActEndFight(bool isPlayerWin) {
  // A second call, even with the opposite verdict, leaves here before it can record a win or start
  // another sequence.
  if (std::exchange(ended, true)) return;
  InGameManager::I().isFighting = false;
  menuBtn->SetActive(false);
  // Done before the close-ups, so the win is already cached if the scene closes during them.
  if (isPlayerWin && GameManager::I().gameMode == GameMode::VERSUS) RecordCampaignWin();
  Start(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

Routine InGameGUI::ShowLoserThenWinner(bool isPlayerWin) {
  CameraFxHandle& camera = CameraFxHandle::I();
  tfControl->SetScale(0);
  // The loser comes first: when the player wins, P2 is shown for three seconds and then P1 for
  // three.
  isPlayerWin ? camera.ShowP2() : camera.ShowP1();
  co_await Seconds(kCloseUpSeconds);
  isPlayerWin ? camera.ShowP1() : camera.ShowP2();
  co_await Seconds(kCloseUpSeconds);
}

Routine InGameGUI::ActPlayerWin() {
  co_await ShowLoserThenWinner(true);
  const GameMode mode = GameManager::I().gameMode;
  // A team win updates no mission here, unlike the other two modes.
  if (mode == GameMode::MODE_3VS3) {
    ShowResult(popupWin3vs3);
  } else if (mode == GameMode::TOURNAMENT) {
    CountTournamentFight(true);
    DialogManager::I().ShowPopupWinTournament();
  } else if (mode == GameMode::VERSUS) {
    CountCampaignFight();
    // The result waits until the card has been closed.
    if (IsFirstClear() && !PlayState::I().isTutorial) co_await ShowUntilClosed(objLuckyCard);
    ShowResult(popupWin);
  } else {
    ViewManager::SwitchView(ViewIndex::RewardView);  // The arcade and survival modes, which no menu reaches.
  }
}

Routine InGameGUI::ActNPCWin() {
  co_await ShowLoserThenWinner(false);
  const GameMode mode = GameManager::I().gameMode;
  if (mode == GameMode::MODE_3VS3) {
    ShowResult(popupLose);
  } else if (mode == GameMode::TOURNAMENT) {
    CountTournamentFight(false);
    AdsManager::Instance().ShowIS("Tournament");
    // The view to open is set before ChangeScene starts the change to the main scene.
    GameManager::I().ClearToMenu(ViewIndex::TournamentView, std::make_shared<TournamentViewParams>(false));
    InGameManager::I().ChangeScene();
  } else if (mode == GameMode::VERSUS) {
    CountCampaignFight();
    if (DrawsFreeSpin()) co_await ShowUntilClosed(objFreeSpin);
    ShowResult(popupLose);
  } else {
    ViewManager::SwitchView(ViewIndex::RewardView);
  }
}

// The reference is taken by value so that the routine owns its copy across the wait; the condition
// reads that copy on each check.
Routine InGameGUI::ShowUntilClosed(Ref<Node> offer) {
  // Without the offer in the scene the routine ends at once, and the caller goes straight on to
  // the result.
  if (!offer) co_return;
  HideAll();
  offer->SetActive(true);
  co_await Until([&] { return !offer->IsActive(); });
}

// A scene without the popup sends the player back to the menu.
void InGameGUI::ShowResult(ResultPopup* popup) {
  HideAll();
  if (popup) return popup->Show();
  GameManager::I().ClearToMenu(ViewIndex::MenuView);
  InGameManager::I().ChangeScene();
}

// The fallen one's death state lowers startShowDeadOne as it falls and raises it where it lands, which can be before
// this is called: lowering it here too would leave a fighter who died standing waiting for ever.
void InGameGUI::ActShowNewEnemy() { Start(ShowNewEnemy()); }

// The camera rests on P2, still the fallen fighter, until the landing and one more second have
// passed. Only then does the manager replace npcP2.
Routine InGameGUI::ShowNewEnemy() {
  CameraFxHandle::I().ShowP2();
  co_await Until([this] { return startShowDeadOne; });
  co_await Seconds(kBeforeNewEnemy);
  InGameManager::I().CreateNewNpcEnemy();
}

}  // namespace ember
