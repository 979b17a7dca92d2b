// The hero list of the older mode screens: one CharacterItem per hero, made once from heroes/Choice under its content
// node. The view that owns it says what a tap on an unlocked or a locked hero does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/game_enums.h"
#include "shop/heroes/character_item.h"

namespace ember {

class Binder;
struct ConfigGameModeRecord;

class HeroPick {
 public:
  std::vector<Ref<CharacterItem>> fighterList;
  int currentIndex = 0;

  void Bind(Binder& fields);  // fighterListContent
  // Fills every slot, and moves the unlocked ones to the front, keeping their order.
  void CheckUnlockData(const std::function<void(int)>& onUnlocked, const std::function<void(int)>& onLocked);
  // Marks the hero's slot, remembers the pick in the saved record and returns the hero's name.
  const std::string& Choose(int hero);

 private:
  Ref<Node> fighterListContent;
};

// The difficulty button with its drop-down of four (OnShowSelectMode, OnSelectDifficult(n)), each with its mark
// objModeActive, the chosen one's name txtMode and the reward of the mode at it, txtReward.
class DifficultyPicker {
 public:
  GameDifficult currentDifficult = GameDifficult::EASY;

  void Bind(Binder& fields);
  void Open();                           // With the current difficulty marked.
  void Select(GameDifficult difficult);  // Stores, shows and closes.
  void Show() const;                     // The difficulty, and the reward at it.

 private:
  Ref<Node> btnSelectMode, objSelectMode;
  std::vector<Ref<Node>> objModeActive;
  Ref<class Text> txtMode, txtReward;
};

// Puts a hero's figure, in its present skin, on a skeleton of the screen.
void ShowHeroFigure(class Skeleton& figure, int hero);
// The same for an opponent row, in its own skin.
void ShowOpponentFigure(class Skeleton& figure, int npc);

// The legacy modes' record in the game-mode table: GameManager::gameMode + 4 × difficulty. Null where there is none.
const ConfigGameModeRecord* ModeRecord(GameMode mode, GameDifficult difficult);
std::string_view DifficultName(GameDifficult difficult);
// Moves the battle map on by one, back to the first after the last, and returns it.
int NextStage();
// "x 300", or "x???" in the survival mode, whose reward grows with the fights won.
std::string RewardText(GameMode mode, GameDifficult difficult);

}  // namespace ember
