// The player of the campaign tool: from an empty data folder, a player who buys nothing and acts only by touches plays
// the lessons, then every easy level of the campaign in order, then comes back day after day for the tournament and
// the arena. Before each fight it takes what the day gives and spends on its heroes; after a second loss in a row it
// comes back the next day. It measures how hard the game is, not how it looks.
#pragma once

#include <cstdint>

#include "campaign/fights.h"
#include "campaign/hero_growth.h"
#include "campaign/report.h"
#include "driver/driver.h"

namespace ember::campaign {

class RosterLog;

class Campaigner final {
 public:
  // Without `improves` the player never levels, evolves or teaches its heroes, and stops where it is stuck. `roster`,
  // if any, notes how and when each hero came.
  Campaigner(std::uint32_t seed, bool everyLevel, RosterLog* roster = nullptr, bool improves = true);

  // Plays the lessons and the first `chapters`, and, unless it does not improve, the other modes after them, however
  // far it went. Returns whether every level was won.
  bool Play(int chapters);
  int LevelsWon() const { return totals.easyLevelsWon; }

 private:
  int PlayLevel(int chapter, int level, ChapterLog& log);
  void PlayOtherModes();
  bool PlayTournament();
  bool PlayArenaChapter(int chapter);
  void Improve();

  Driver game;
  Fights fights{game};
  HeroGrowth growth;
  Totals totals;
  bool everyLevel, improves;
  RosterLog* roster;
};

}  // namespace ember::campaign
