// The way from screen to fight and back. The rewards and the draws are in game_manager_rewards.cpp.
#include "core/game_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/global_gui.h"
#include "core/play_state.h"
#include "core/scene_index.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr std::size_t kSurvivalEnemies = 4;
constexpr int kTutorialAILevel = 3;
// One level for each round, indexed by the bracket's current round.
constexpr std::array<int, TournamentData::kRounds> kTournamentAILevels{5, 6, 6, 9};

}  // namespace

void GameManager::Bind(Binder& fields) {
  fields.Choice("gameDifficult", gameDifficult, kGameDifficultNames);
  // Checks the length while binding, so that a list too short for its ranks or kinds is reported
  // by name there and not met later as a bad index.
  const auto list = [&](std::string_view name, auto& values, std::size_t least) {
    fields.Required(name, values);
    if (values.size() < least) fields.Fail(fmt::format("needs {} entries in '{}'", least, name));
  };
  list("spriteRanks", spriteRanks, kRankCount);
  list("color_Rank", color_Rank, kRankCount);
  list("spritesBG1", spritesBG1, kRankCount);
  list("spritesBG1_Locked", spritesBG1_Locked, kRankCount);
  list("spritesBG2", spritesBG2, kRankCount);
  list("spritesBG2_Locked", spritesBG2_Locked, kRankCount);
  list("spriteBluprintCardBg", spriteBluprintCardBg, kRankCount + 2);
  list("spritesStone", spritesStone, kStoneKinds);
}

void GameManager::OnCreate() {
  Scenes::I().onLoaded.Subscribe(this, [this](int index) { OnSceneLoaded(index); });
}

void GameManager::Init(const Action& callback) {
  defaultViewIndex = ViewIndex::MenuView;
  // Cleared first, so a second Init does not double the list. The order is that of the fighter
  // table, which makes npc a valid index.
  spriteChars.clear();
  for (const ConfigFighterRecord& enemy : Tables().configFighterNPC.records) spriteChars.push_back(enemy.image);
  if (callback) callback();
}

void GameManager::OnSceneLoaded(int index) {
  if (index != SceneIndex::MainScene) return;
  // The exchange empties viewParams as it hands them over: the next load of the main scene opens
  // its view without them unless ClearToMenu has set new ones. defaultViewIndex stays as it is.
  ViewManager::SwitchView(defaultViewIndex, std::exchange(viewParams, nullptr),
                          [] { GlobalGUI::I().loadMainMenu->HideBackground(); });
}

// Arcade and survival draw an opponent, which also sets the AI level. The campaign keeps the npc
// already chosen and sets the level alone; the other modes keep both.
void GameManager::OnPlay() {
  if (gameMode == GameMode::ARCADE || gameMode == GameMode::SURVIVAL) RandomNewEnemy();
  if (gameMode == GameMode::VERSUS) SetEnemyAI();
  ViewManager::SwitchView(ViewIndex::PrepareFightView);
}

// Passes the present viewParams through, so they survive for the next view; the other overload
// drops them when none are given.
void GameManager::ClearToMenu() { ClearToMenu(ViewIndex::SelectMapView, viewParams); }

void GameManager::ClearToMenu(ViewIndex viewIndex, std::shared_ptr<const ViewParams> params) {
  totalBonus = 0;
  arcadeLastEnemy.clear();
  defaultViewIndex = viewIndex;
  viewParams = std::move(params);
}

// The list of beaten opponents is emptied before the draw, so that all of them can come up again.
void GameManager::ResetNewMatch() {
  ResetVernusMatch();
  RandomNewEnemy();
  RandomMap();
}

void GameManager::ResetVernusMatch() {
  arcadeLastEnemy.clear();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

// The beaten opponent is recorded before the draw, which keeps it from being drawn again.
void GameManager::NextEnemy() {
  arcadeLastEnemy.push_back(npc);
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

bool GameManager::CheckEndSurvivalMode() const { return arcadeLastEnemy.size() == kSurvivalEnemies; }

void GameManager::RandomMap() { map = Random::Rules().Range(0, Tables().configBattleMap.Count()); }

// Draws evenly among the fighters that are neither the player's own row nor already beaten. At
// least one must remain, as at() throws on an empty list.
void GameManager::RandomNewEnemy() {
  std::vector<int> candidates;
  for (int row = 0; row < Tables().configFighterNPC.Count(); ++row) {
    const bool beaten = std::find(arcadeLastEnemy.begin(), arcadeLastEnemy.end(), row) != arcadeLastEnemy.end();
    if (row != player && !beaten) candidates.push_back(row);
  }
  npc = candidates.at(Random::Rules().Range(0, static_cast<int>(candidates.size())));
  SetEnemyAI();
}

void GameManager::SetEnemyAI() {
  const int chapter = PlayState::I().MapSelected;
  // From chapter 2 on, a chapter is worth two steps, and a difficulty other than easy adds one.
  // Chapters 0, 1 and 2 give 0, 1 and 4 on easy and 1, 2 and 5 on hard, so 3 does not occur; high
  // chapters are cut to the last AI level.
  const int level = (chapter >= 2 ? 2 * chapter : chapter) + (dif != 0 ? 1 : 0);
  enemyAILv = std::clamp(level, 0, kAILevelCount - 1);
}

// The tutorial comes before any mode. A tournament goes by its round while the bracket runs; once
// it is over, the level from SetEnemyAI applies.
int GameManager::GetEnemyAILevel() const {
  if (PlayState::I().isTutorial) return kTutorialAILevel;
  const TournamentData& bracket = DataManager::I().tournamentData;
  if (gameMode == GameMode::TOURNAMENT && !bracket.IsOver()) return kTournamentAILevels.at(bracket.roundCurrent);
  return enemyAILv;
}

int GameManager::GetTotalLevel() const {
  return GetLevelCurrent(DataManager::I().LevelCurrent, DataManager::I().MapCurrent);
}

// Levels count from 0, so these are the fifth, the tenth and the last of a chapter. In a
// tournament any level counts as a boss, through isFinalBoss.
bool GameManager::isLevelBoss(int level) const { return level == 4 || level == 9 || isFinalBoss(level); }

bool GameManager::isFinalBoss(int level) const {
  return level == kLevelsPerChapter - 1 || gameMode == GameMode::TOURNAMENT;
}

}  // namespace ember
