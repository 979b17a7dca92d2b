/*
 * Builds the battle on the first frame and drives it through its stages. InitBattle places the
 * map, then the player, then the opponent, and StartFight lifts the curtain and runs the opening,
 * at whose end isFighting lets input and the clock run. BattleEnd closes the fight once; decided
 * then blocks later verdicts and revive offers. Team fights rotate the selection in GameManager,
 * so its starting order is kept here and put back when the fight is decided or the scene goes.
 */
#include "battle/in_game_manager.h"

#include <utility>

#include "battle/camera_fx_handle.h"
#include "battle/fx_skill.h"
#include "battle/in_game_gui.h"
#include "battle/load_battle.h"
#include "battle/map_info.h"
#include "core/audio_manager.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "core/global_gui.h"
#include "core/play_state.h"
#include "core/scene_index.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/scene/tween.h"
#include "fight/base_character.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr float kCurtainSeconds = 0.5f, kGlideSeconds = 1, kChargeSeconds = 2, kBannerSeconds = 2.7f;
constexpr float kEntranceHeight = 30, kEntranceSeconds = 3, kFallenLingers = 3;

bool IsTeamFight() { return GameManager::I().gameMode == GameMode::MODE_3VS3; }

BaseCharacter& CreateFighter(bool isHero, Vec2 position) {
  const GameManager& game = GameManager::I();
  std::vector<int> ids = {game.npc, game.npc2, game.npc3};
  if (isHero) ids = {game.player, game.player2, game.player3};
  // Outside a team fight only the first of the three selected ids is used.
  if (!IsTeamFight()) ids.resize(1);
  auto& fighter = Instantiate<BaseCharacter>(isHero ? GameConfig::PLAYER_TEMPLATE_PATH : GameConfig::NPC_TEMPLATE_PATH);
  fighter.InitFighter(ids, isHero);
  fighter.SetPosition(position);
  return fighter;
}

}  // namespace

void InGameManager::Bind(Binder& fields) { fields.Child("fxSkill", fxSkill); }

void InGameManager::OnCreate() {
  isMute = !DataManager::I().isSoundOn;
  ViewManager::I().OnResetPopup();
}

void InGameManager::OnFirstFrame() {
  const PlayState& play = PlayState::I();
  LogInfo("Level Current : {}", play.LevelSelected);
  AdsManager::Instance().RequestInterstitial();
  InitBattle();
  Start(StartFight());
  const GameManager& game = GameManager::I();
  if (game.gameMode != GameMode::TOURNAMENT)
    Analytics().LogEvent(fmt::format("Play_Level_{}", game.GetLevelCurrent(play.LevelSelected, play.MapSelected)));
}

void InGameManager::OnFrame() {
  // The opening, the pause and the time after the verdict do not count towards fightTime.
  if (isFighting && !pause) fightTime += Time::Delta();
}

void InGameManager::OnDeactivate() {
  // Covers a fight left without a verdict; after BattleEnd the stored order is already empty and
  // this does nothing.
  RestoreTeamOrder();
  if (AudioManager* audio = AudioManager::Existing()) audio->StopMusic();
}

void InGameManager::InitBattle() {
  GameManager& game = GameManager::I();
  if (IsTeamFight()) {
    // Filled only in a team fight. Empty lists tell RestoreTeamOrder that there is nothing to put
    // back.
    heroes = {game.player, game.player2, game.player3};
    opponents = {game.npc, game.npc2, game.npc3};
  }
  (IsTeamFight() ? game.cachePlayer3vs3 : game.cachePlayerStory) = game.player.Get();
  // The order matters: the fighters need the map's spawn points, CreateNpc links the opponent to
  // playerP1, and the camera needs both nodes.
  PlaceMap();
  playerP1 = &CreateFighter(true, currentMap->p1SpawmPoint->WorldPosition());
  CreateNpc(currentMap->p2SpawmPoint->WorldPosition());
  CameraFxHandle::I().SetP(playerP1->GetNode(), npcP2->GetNode());
}

void InGameManager::PlaceMap() {
  const ConfigBattleMap& maps = Tables().configBattleMap;
  int row = Random::Rules().Range(0, maps.Count());
  // The first map and the tutorial use row 0. The number is drawn before this test, so the Rules
  // sequence advances by the same step either way.
  if (PlayState::I().MapSelected == 0 || PlayState::I().isTutorial) row = 0;
  currentMap = &Instantiate<MapInfo>("Map/" + maps[row].templateName);
}

void InGameManager::CreateNpc(Vec2 position) {
  const GameManager& game = GameManager::I();
  npcP2 = &CreateFighter(false, position);
  // Campaign opponents may use the ultra only on boss levels; in other modes it is not locked
  // here.
  npcP2->LockUltraSkill = game.gameMode == GameMode::VERSUS && !game.isLevelBoss(PlayState::I().LevelSelected);
  // Both links are set again for every opponent, so that playerP1 does not keep pointing at a
  // fallen one.
  playerP1->_oppenent = npcP2;
  npcP2->_oppenent = playerP1;
}

void InGameManager::RestoreTeamOrder() {
  // The scene can go down after GameManager, hence Existing and the null test.
  GameManager* game = GameManager::Existing();
  if (heroes.empty() || !game) return;
  game->player = heroes[0];
  game->player2 = heroes[1];
  game->player3 = heroes[2];
  game->npc = opponents[0];
  game->npc2 = opponents[1];
  game->npc3 = opponents[2];
  heroes.clear();  // A team that is picked for the next fight, over the result, must stand.
}

// Used for the first start and again by Reborn, so a revived hero goes through the whole opening,
// with its music chosen anew.
Routine InGameManager::StartFight() {
  co_await Seconds(kCurtainSeconds);
  PlayMusic(Random::Looks().Value() > 0.5f ? MusicIndex::GAME_2 : MusicIndex::GAME_3);
  GlobalGUI::I().loadBattle->HideLoadBattle();
  hideLoading = true;
  co_await IEStartGame();
}

// From the pose to control takes 2 + 2.7 = 4.7 seconds, and the tutorial adds a glide of one
// second before it. The pause button appears only at the end.
Routine InGameManager::IEStartGame() {
  isFighting = false;
  if (PlayState::I().isTutorial) {
    MoveTo(playerP1->GetNode(), currentMap->p1SpawmPoint->WorldPosition(), kGlideSeconds);
    MoveTo(npcP2->GetNode(), currentMap->p2SpawmPoint->WorldPosition(), kGlideSeconds);
    co_await Seconds(kGlideSeconds);
    playerP1->PlayAnimation("idle_3_1");
    npcP2->PlayAnimation("idle_3_1");
  }
  playerP1->TakeOpeningPose();
  npcP2->TakeOpeningPose();
  InGameGUI::I().GetReadyFX();
  co_await Seconds(kChargeSeconds);
  InGameGUI::I().ReadyFX();
  co_await Seconds(kBannerSeconds);
  InGameGUI::I().menuBtn->SetActive(true);
  playerP1->StartFight();
  npcP2->StartFight();
  isFighting = true;
}

// The pause view must not open over the offer: resuming would set the game going underneath it.
void InGameManager::OfferRevive() {
  if (decided) return;
  InGameGUI::I().menuBtn->SetActive(false);
  ViewManager::I().ShowRevive();
}

// A talent value of 0.1, for example, revives with 0.4 of the full health.
float InGameManager::ReviveShare() { return TalentValue(ETalent::RECOVER) + 0.3f; }

// The fight is still undecided here, since OfferRevive refuses after a verdict, so a later
// BattleEnd counts. fightTime goes on from where it stopped.
void InGameManager::Reborn() {
  playerP1->Reborn();
  CameraFxHandle::I().ResetShow();
  isFighting = false;
  Start(StartFight());
}

void InGameManager::BattleEnd(bool isWin) {
  // Abandon sets the same flag, so a blow that lands after the player has left ends here too.
  if (std::exchange(decided, true)) return;
  isFighting = false;
  isWin ? GameManager::I().PlayerWin() : GameManager::I().PlayerLose();
  isWin ? InGameGUI::I().WinFX() : InGameGUI::I().LoseFX();
  // Comes after PlayerWin or PlayerLose, which therefore still run with the selection as the fight
  // left it.
  RestoreTeamOrder();
}

void InGameManager::CreateNewNpcEnemy() {
  GameManager::I().NextEnemy();
  Start(SpawmNewNpc());
}

Routine InGameManager::SpawmNewNpc() {
  co_await NextFrame();
  // Keeps hold of the fallen fighter, because CreateNpc overwrites npcP2.
  const Ref<BaseCharacter> fallen = npcP2;
  // The newcomer starts 30 units above the place where the last one fell.
  CreateNpc(fallen->Position() + Vec2{0, kEntranceHeight});
  co_await NextFrame();
  npcP2->PlaySound(SoundIndex::TELEPORT);
  npcP2->PlayAnimation("Tranform_2_2");
  co_await Seconds(kEntranceSeconds);
  npcP2->StartFight();
  // The camera is given the new node three seconds before the fallen one is destroyed, so it is
  // not left with a node that is gone.
  CameraFxHandle::I().SetP(playerP1->GetNode(), npcP2->GetNode());
  co_await Seconds(kFallenLingers);
  fallen->GetNode().DestroyNow();
}

void InGameManager::Abandon() {
  decided = true;
  isFighting = false;
  playerP1->SetTraining(true);
  npcP2->SetTraining(true);
}

void InGameManager::ChangeScene() { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); }

void InGameManager::OnPause() {
  // InGameGUI::OnPause tests this flag. The time scale is set there, not here.
  pause = true;
  playerP1->OnPause();
  npcP2->OnPause();
}

void InGameManager::OnResume() {
  pause = false;
  playerP1->OnResume();
  npcP2->OnResume();
}

void InGameManager::OnHightLightSkill(bool isPlayer, bool isShow) {
  isShow ? fxSkill->OnShow(isPlayer) : fxSkill->SetActive(false);
}

// The overlay's own active state is the only record of a big move being shown.
bool InGameManager::isHightLightSkill() const { return fxSkill->IsActive(); }

}  // namespace ember
