// Values that one screen sets and the rules of the whole game read. They last for the run and are never stored.
#pragma once

#include <vector>

#include "engine/base/run.h"

namespace ember {

struct PlayState {
  static PlayState& I() { return RunState<PlayState>(); }

  int MapSelected = -1;          // Chapter of the current or next fight.
  int LevelSelected = -1;        // Its level within the chapter.
  std::vector<int> ListEnemyId;  // The opponent of each level of the chapter map that was loaded last.

  int IdFromShop = -1;  // The hero that the lucky wheel features when the hero screen leads there.
  int idTab = 0;        // The tab on which the conversion dialog opens next: convert, merge or split.

  bool isTutorial = false;    // The tutorial fight's scene exists.
  bool isTutorialUI = false;  // Its lessons are running.

  bool isTest = false;       // The developer switch that skips the tutorial and grants currency.
  bool isFirstOpen = false;  // The main menu has shown its sale offer in this run.
};

}  // namespace ember
