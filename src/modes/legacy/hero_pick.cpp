/*
 * Runs the hero list and the difficulty drop-down of the older mode screens, and holds the helpers
 * that those screens share. A view binds its pickers, has CheckUnlockData fill the slots, and then
 * calls Choose, which relies on slot and hero having the same index. The difficulty is kept twice,
 * in the picker for display and in GameManager for the fight, and Select writes both.
 */
#include "modes/legacy/hero_pick.h"

#include <algorithm>

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

namespace ember {

void HeroPick::Bind(Binder& fields) { fields.Child("fighterListContent", fighterListContent); }

void HeroPick::CheckUnlockData(const std::function<void(int)>& onUnlocked, const std::function<void(int)>& onLocked) {
  const int heroes = Tables().configHeroData.Count();
  // Only missing slots are made, so a second call refills the old ones.
  while (static_cast<int>(fighterList.size()) < heroes)
    fighterList.emplace_back(&Instantiate<CharacterItem>("heroes/Choice", fighterListContent));
  for (int hero = 0; hero < heroes; ++hero) {
    CharacterItem& slot = *fighterList[hero];
    slot.ShowData(hero);
    slot.SetChoosed(false);
    const bool unlocked = HeroRecord(hero).getUnlocked();
    // The callbacks are captured by value because a tap comes long after this call. The unlock
    // state is captured too, so a hero unlocked later needs another call.
    slot.btnSelect->onClick = [hero, unlocked, onUnlocked, onLocked] { unlocked ? onUnlocked(hero) : onLocked(hero); };
  }
  // Sorts a copy, because Choose finds a slot in fighterList by hero number. With heroes 0 and 2
  // of four unlocked, the screen order becomes 0, 2, 1, 3 and the list stays 0, 1, 2, 3.
  std::vector<Ref<CharacterItem>> order = fighterList;
  std::stable_partition(order.begin(), order.end(),
                        [](const Ref<CharacterItem>& slot) { return HeroRecord(slot->fighterIndex).getUnlocked(); });
  for (int place = 0; place < static_cast<int>(order.size()); ++place) order[place]->GetNode().SetSiblingIndex(place);
}

const std::string& HeroPick::Choose(int hero) {
  // The old mark goes first, so choosing the same hero again leaves it marked. The size checks let
  // this run before the slots are made.
  if (currentIndex < static_cast<int>(fighterList.size())) fighterList[currentIndex]->SetChoosed(false);
  if (hero < static_cast<int>(fighterList.size())) fighterList[hero]->SetChoosed(true);
  currentIndex = hero;
  DataManager::I().saveData.lastHeroChoose = hero;
  return HeroRecord(hero).name;
}

void DifficultyPicker::Bind(Binder& fields) {
  fields.Child("btnSelectMode", btnSelectMode);
  fields.Child("objSelectMode", objSelectMode);
  // One mark for each difficulty, in the order of the enum's numbers, as Open compares the index
  // with them.
  fields.Children("objModeActive", objModeActive, 4);
  fields.Child("txtMode", txtMode);
  fields.Child("txtReward", txtReward);
  fields.Handler("OnShowSelectMode", [this] { Open(); });
  fields.Handler("OnSelectDifficult", [this](int dif) { Select(static_cast<GameDifficult>(dif)); });
}

void DifficultyPicker::Open() {
  // Starts from the stored difficulty, whatever the picker showed before.
  currentDifficult = GameManager::I().gameDifficult;
  objSelectMode->SetActive(true);
  for (int dif = 0; dif < static_cast<int>(objModeActive.size()); ++dif)
    objModeActive[dif]->SetActive(dif == ToInt(currentDifficult));
}

void DifficultyPicker::Select(GameDifficult difficult) {
  // Set before Show, which reads it for both the name and the reward.
  currentDifficult = difficult;
  GameManager::I().gameDifficult = difficult;  // Which the reward of the fight is read with.
  Show();
  objSelectMode->SetActive(false);
}

void DifficultyPicker::Show() const {
  txtMode->SetText(std::string(DifficultName(currentDifficult)));
  txtReward->SetText(RewardText(GameManager::I().gameMode, currentDifficult));
}

void ShowHeroFigure(Skeleton& figure, int hero) {
  figure.Load(fmt::format("characters/DataAssets/Players/{}", hero));
  figure.SetSkin(HeroRecord(hero).getSkin());
  figure.Loop("idle_1_1");
}

void ShowOpponentFigure(Skeleton& figure, int npc) {
  figure.Load(fmt::format("characters/DataAssets/Enemys/{}", npc));
  figure.SetSkin(EnemyRecord(npc).skin_name);
  figure.Loop("idle_1_1");
}

const ConfigGameModeRecord* ModeRecord(GameMode mode, GameDifficult difficult) {
  // Mode 1 on HARD, which is 2, gives 1 + 4 × 2 = 9. The keys stay distinct only while mode
  // numbers are below 4.
  return Tables().configGameMode.GetRecord(ToInt(mode) + 4 * ToInt(difficult));
}

std::string_view DifficultName(GameDifficult difficult) {
  // The order must match the numbers of GameDifficult, which index it directly.
  static constexpr std::string_view kNames[] = {"EASY", "MEDIUM", "HARD", "HELL"};
  return kNames[ToInt(difficult)];
}

std::string RewardText(GameMode mode, GameDifficult difficult) {
  if (mode == GameMode::SURVIVAL) return "x???";
  const ConfigGameModeRecord* record = ModeRecord(mode, difficult);
  // A missing record reads as "x 0".
  return fmt::format("x {}", record ? record->reward : 0);
}

int NextStage() {
  GameManager& game = GameManager::I();
  // With five maps, 3 goes to 4 and 4 goes back to 0. The table must not be empty, since the count
  // is the divisor.
  game.map = (game.map + 1) % Tables().configBattleMap.Count();
  return game.map;
}

}  // namespace ember
