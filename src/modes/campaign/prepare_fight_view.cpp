/*
 * Presents the two sides of the coming fight and then starts loading it without any input from the
 * player. Setup reads the fighters, mode and level that earlier screens left in GameManager and
 * PlayState, and fills one slot per side for a duel or three for a team fight. Once the view has
 * walked in, it works out whether this is a boss level and starts the timed Effect routine, which
 * ends in EnterBattle.
 */
#include "modes/campaign/prepare_fight_view.h"

#include <array>

#include "battle/fx_hero.h"
#include "battle/load_battle.h"
#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/global_gui.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/clip_animation.h"
#include "modes/campaign/fight_title.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kTeamSize = 3;
// The two waits add up: loading begins about 3.5 seconds after the view has walked in.
constexpr float kBossIntroDelay = 0.5f, kVersusHold = 3;

}  // namespace

void PrepareFightView::Bind(Binder& fields) {
  View::Bind(fields);
  p1UIs = BindSide(fields, "p1");
  p2UIs = BindSide(fields, "p2");
  fields.Child("skeletonBoss", skeletonBoss);
  fields.Child("objTitle", objTitle);
  fields.Child("txtTitle", txtTitle);
  fields.Required("bossStart", bossStart);
  fields.Required("bossIdle", bossIdle);
}

// The nodes of a slot are named after its side and place: p1Char0, p1Skeleton0 and so on.
std::vector<PrepareFightView::CharUI> PrepareFightView::BindSide(Binder& fields, std::string_view side) {
  std::vector<CharUI> slots(kTeamSize);
  for (int i = 0; i < kTeamSize; ++i) {
    // Joins side, part and place, so the second rank image on the right-hand argument "p2" is
    // looked up as p2Rank1. A template has to follow this scheme for all three places.
    const auto bind = [&](std::string_view part, auto& field) {
      fields.Child(fmt::format("{}{}{}", side, part, i), field);
    };
    bind("Char", slots[i].objChar);
    bind("Skeleton", slots[i].skeletonChar);
    bind("Aura", slots[i].fxHero);
    bind("Rank", slots[i].imgRank);
    bind("Name", slots[i].txtName);
  }
  return slots;
}

void PrepareFightView::CharUI::Show(const std::string& skeleton, std::string_view skin, ERank rank,
                                    std::string_view name) const {
  // The skeleton is loaded first, because the skin and the idle animation are then chosen from it.
  skeletonChar->Load(skeleton);
  skeletonChar->SetSkin(skin);
  skeletonChar->Loop("idle_1_1");
  fxHero->OnShow(ToInt(rank));
  // The rank serves as an index for both the aura and the sprite, so spriteRanks needs an entry
  // for each rank in use.
  imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(rank)));
  txtName->SetText(name);
}

void PrepareFightView::Setup(const ViewParams& params) {
  View::Setup(params);
  const GameManager& game = GameManager::I();
  const bool isTeamFight = game.gameMode == GameMode::MODE_3VS3;
  const std::array<int, kTeamSize> heroes{game.player, game.player2, game.player3};
  const std::array<int, kTeamSize> enemies{game.npc, game.npc2, game.npc3};
  for (int i = 0; i < kTeamSize; ++i) {
    // The first slot is filled in any mode, the other two in 3 against 3.
    const bool fights = i == 0 || isTeamFight;
    p1UIs[i].objChar->SetActive(fights);
    p2UIs[i].objChar->SetActive(fights);
    // Leaves before the records are looked up, so the second and third fighter ids need not be
    // valid in a duel.
    if (!fights) continue;
    const HeroDataRecord& hero = HeroRecord(heroes[i]);
    const ConfigFighterRecord& enemy = EnemyRecord(enemies[i]);
    p1UIs[i].Show(fmt::format("characters/DataAssets/Players/{}", heroes[i]), hero.getSkin(), hero.getRank(),
                  hero.name);
    p2UIs[i].Show(fmt::format("characters/DataAssets/Enemys/{}", enemies[i]), enemy.skin_name, enemy.rank,
                  enemy.name_show);
  }

  const bool inCampaign = game.gameMode == GameMode::VERSUS;
  objTitle->SetActive(inCampaign || game.gameMode == GameMode::TOURNAMENT);
  // Campaign fights are named after the level; the other modes take the tournament's title, though
  // objTitle stays hidden outside those two modes.
  txtTitle->SetText(inCampaign ? LevelTitle({PlayState::I().LevelSelected, PlayState::I().MapSelected}) : RoundTitle());
  GetNode().Get<ClipAnimation>()->Play(isTeamFight ? "Teams" : "Duel");
}

void PrepareFightView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::ARCADE); }

void PrepareFightView::WalkedIn() {
  // Must be set before Effect starts, since the routine reads it after its first wait.
  isBoss = GameManager::I().isLevelBoss(PlayState::I().LevelSelected);
  UI2DManager::I().PlayVS();
  PlayMusic(MusicIndex::PREPARE);
  // A boss level hides the VS sign, and its boss animation comes on instead in Effect. The sign is
  // found by tag and may be absent.
  if (Node* sign = Scenes::I().FindByTag("VS")) sign->SetActive(!isBoss);
  Start(Effect());
}

void PrepareFightView::WalkedOut() {
  AudioManager::I().StopMusic();
  // Keeps the boss from showing during the first half second if the view is shown again.
  skeletonBoss->SetActive(false);
}

Routine PrepareFightView::Effect() {
  co_await Seconds(kBossIntroDelay);
  PlaySound(MenuSoundIndex::HIT_FINAL);
  skeletonBoss->SetActive(isBoss);
  // The entrance plays once and then gives way to the idle loop for the rest of the hold.
  if (isBoss) skeletonBoss->Play(bossStart).ThenLoop(bossIdle);
  co_await Seconds(kVersusHold);
  EnterBattle();
}

void PrepareFightView::EnterBattle() {
  // The switch to the empty view is handed to the loader as a callback, so the loader decides when
  // this screen goes.
  GlobalGUI::I().loadBattle->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
}

}  // namespace ember
