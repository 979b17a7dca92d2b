/*
 * Formats the campaign's results as lines of text. The callers hand over the counts and fight
 * times that they collected, while the hero's level, the game days, the talents and the
 * tournament's round are read from the preferences and the save data at the moment of printing. A
 * line therefore has to be printed while the game still stands as the line should show it: printed
 * later, it would carry a later level or day.
 */
#include "campaign/report.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/tournament_data.h"
#include "engine/resources/preferences.h"

namespace ember::campaign {
namespace {

int PlayerHero() { return Prefs().GetInt("player.current", 0); }
// Adds one to the stored level, so that a stored 0 prints as level 1, as PrintHero does too.
int HeroLevel() { return HeroRecord(PlayerHero()).getLevel() + 1; }
int GameDays() { return DataManager::I().saveData.playedDay; }

// Takes its own copy, because nth_element reorders the values. With an even count it gives the
// upper of the two middle values: 10, 20, 30, 40 gives index 2, so 30. No values give 0.
float Median(std::vector<float> values) {
  if (values.empty()) return 0;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

void PrintLevel(int chapter, int level, int tries, float fightSeconds) {
  fmt::print("  level {}-{}: tries {}, fight {:.0f} s, hero_level {}\n", chapter + 1, level + 1, tries, fightSeconds,
             HeroLevel());
}

void PrintStuck(int chapter, int level, int tries) {
  fmt::print("stuck: chapter {} level {} was not won in {} tries\n", chapter + 1, level + 1, tries);
}

// The divisor is at least 1, so a chapter with no levels logged prints 0% instead of dividing by
// zero; 7 first-try wins in 10 levels print 70%.
void PrintChapter(int chapter, const ChapterLog& log) {
  fmt::print("chapter {}: first_try_wins {:.0f}%, median_fight {:.0f} s, most_tries {}, hero_level {}, game_days {}\n",
             chapter + 1, 100.0 * log.firstTryWins / std::max(log.levels, 1), Median(log.fightSeconds), log.mostTries,
             HeroLevel(), GameDays());
}

void PrintHero() {
  const int hero = PlayerHero();
  fmt::print("hero {}: level {}, evolutions {}, talents", hero, HeroRecord(hero).getLevel() + 1,
             HeroRecord(hero).getRank_Upped());
  for (const TalentDataNode& talent : DataManager::I().talentData.talents) fmt::print(" {}", talent.level);
  fmt::print("\n");
}

// A round that is still the current one was not decided; kLost means lost, and any other value
// counts as won. So this has to run before a later round moves roundCurrent again.
void PrintTournamentRound(int round, float fightSeconds) {
  const int now = DataManager::I().tournamentData.roundCurrent;
  const char* outcome = now == round ? "not decided" : now == TournamentData::kLost ? "lost" : "won";
  fmt::print("  tournament round {}: {} in {:.0f} s, hero_level {}, day {}\n", round + 1, outcome, fightSeconds,
             HeroLevel(), GameDays());
}

void PrintArenaChapter(int chapter, int tries, int mostTries) {
  if (tries > 0)
    fmt::print("  arena {}: tries {}, day {}\n", chapter + 1, tries, GameDays());
  else
    fmt::print("  arena {}: not won in {} tries on day {}\n", chapter + 1, mostTries, GameDays());
}

void PrintTotals(const Totals& totals) {
  fmt::print("easy_levels_won: {}\ntournament_won: {}\narena_chapters_won: {}\ngame_days: {}\n", totals.easyLevelsWon,
             totals.tournamentWon ? 1 : 0, totals.arenaChaptersWon, GameDays());
}

}  // namespace ember::campaign
