#include "campaign/campaigner.h"

#include <algorithm>

#include <fmt/format.h>

#include "campaign/hero_checks.h"
#include "campaign/takings.h"
#include "campaign/touches.h"
#include "core/game_config.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/tournament_data.h"
#include "driver/reference_player.h"
#include "engine/resources/preferences.h"

namespace ember::campaign {
namespace {

constexpr int kMostTries = 10;  // A level that takes more is a fault of the balance.
constexpr int kCalendarDays = 28;
constexpr int kTriesBeforeADayOff = 2;

bool LevelWon(int chapter, int level) {
  return Prefs().GetInt(fmt::format("campaign.complete.level.{}.dif.0.map{}", level, chapter), 0) > 0;
}

int UnlockedHeroes() {
  int unlocked = 0;
  for (int hero = 0; hero < Tables().configHeroData.Count(); ++hero) unlocked += HeroRecord(hero).getUnlocked();
  return unlocked;
}

}  // namespace

Campaigner::Campaigner(std::uint32_t seed, bool everyLevel, RosterLog* roster, bool improves)
    : growth(game, roster, improves), everyLevel(everyLevel), improves(improves), roster(roster) {
  game.host.options.seed = seed;
}

bool Campaigner::Play(int chapters) {
  game.Launch();
  game.Until("TutorialScene");
  ReferencePlayer(game).Fight();
  game.Home();

  for (int chapter = 0; chapter < chapters; ++chapter) {
    ChapterLog log;
    for (int level = 0; level < kLevelsPerChapter; ++level) {
      const int tries = PlayLevel(chapter, level, log);
      if (tries == 0) {
        PrintStuck(chapter, level, kMostTries);
        if (improves) PlayOtherModes();
        return false;
      }
      if (everyLevel) PrintLevel(chapter, level, tries, log.fightSeconds.back());
      ++log.levels;
      ++totals.easyLevelsWon;
      if (roster) roster->Look(chapter, level);
      log.firstTryWins += tries == 1;
      log.mostTries = std::max(log.mostTries, tries);
    }
    PrintChapter(chapter, log);
  }
  if (improves) PlayOtherModes();
  return true;
}

// Returns the tries that the win took, or 0 when it did not come.
int Campaigner::PlayLevel(int chapter, int level, ChapterLog& log) {
  for (int tries = 1; tries <= kMostTries; ++tries) {
    Improve();
    const float seconds = fights.PlayLevel(chapter, level);
    if (LevelWon(chapter, level)) {
      log.fightSeconds.push_back(seconds);
      return tries;
    }
    if (tries >= kTriesBeforeADayOff) WaitForNextDay(game);
  }
  return 0;
}

// After the campaign, as far as it went, it comes back each day, for the calendar's four weeks at most: it takes what
// the day gives, plays one bracket of the tournament until one is won, and the arena's chapters in order, ten tries
// each a day.
void Campaigner::PlayOtherModes() {
  if (everyLevel) PrintHero();
  for (int day = 0; day < kCalendarDays; ++day) {
    if (day > 0) WaitForNextDay(game);
    if (!totals.tournamentWon) totals.tournamentWon = PlayTournament();
    while (totals.arenaChaptersWon < kChapterCount && UnlockedHeroes() >= kTeam &&
           PlayArenaChapter(totals.arenaChaptersWon))
      ++totals.arenaChaptersWon;
    if (totals.tournamentWon && totals.arenaChaptersWon == kChapterCount &&
        UnlockedHeroes() == Tables().configHeroData.Count())
      break;
    Improve();
  }
  if (roster) roster->Look(kChapterCount, 0);
  PrintTotals(totals);
  game.ExpectNoErrors();
}

// Fights one bracket round by round; returns whether it was won.
bool Campaigner::PlayTournament() {
  const TournamentData& bracket = DataManager::I().tournamentData;
  while (!bracket.IsOver()) {
    Improve();
    const std::optional<Fights::Round> played = fights.PlayTournamentRound();
    if (!played) break;  // Not open yet.
    if (everyLevel) PrintTournamentRound(played->round, played->seconds);
  }
  const bool won = bracket.roundCurrent == TournamentData::kWon;
  if (bracket.IsOver()) fights.LeaveFinishedBracket();
  return won;
}

// Returns whether the chapter was won within the day's tries.
bool Campaigner::PlayArenaChapter(int chapter) {
  for (int tries = 1; tries <= kMostTries; ++tries) {
    Improve();
    if (!fights.PlayArena(chapter)) continue;
    if (everyLevel) PrintArenaChapter(chapter, tries, kMostTries);
    return true;
  }
  if (everyLevel) PrintArenaChapter(chapter, 0, kMostTries);
  return false;
}

void Campaigner::Improve() {
  TakeWhatTheDayGives(game, growth.Growing());
  growth.Spend();
}

}  // namespace ember::campaign
