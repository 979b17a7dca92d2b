// What the campaign tool prints: a line for each chapter and, with --levels, for each level, tournament round and arena
// chapter, then the totals as `name: value`. The fighting hero and the game days are read from the running game.
#pragma once

#include <vector>

namespace ember::campaign {

struct ChapterLog {
  int levels = 0, firstTryWins = 0, mostTries = 0;
  std::vector<float> fightSeconds;  // Of each level's winning fight.
};

struct Totals {
  int easyLevelsWon = 0, arenaChaptersWon = 0;
  bool tournamentWon = false;
};

// Chapters and levels count from 0 here and from 1 in what is printed.
void PrintLevel(int chapter, int level, int tries, float fightSeconds);
void PrintStuck(int chapter, int level, int tries);
// With the fighting hero's level and the game days as they are now.
void PrintChapter(int chapter, const ChapterLog& log);
// The fighting hero's level, evolutions and talents.
void PrintHero();
// `round` is the one that was played; the bracket tells how it went.
void PrintTournamentRound(int round, float fightSeconds);
// `tries` of 0 for a chapter that was not won in `mostTries`.
void PrintArenaChapter(int chapter, int tries, int mostTries);
void PrintTotals(const Totals& totals);

}  // namespace ember::campaign
