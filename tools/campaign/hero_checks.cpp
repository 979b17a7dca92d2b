/*
 * Checks the balance of the heroes by playing, prints each figure and joins the results into one
 * answer. A player who never improves comes first, then one built hero at the hard last levels,
 * then each hero at a single fight; the last two checks make their own Drivers and launch them on
 * the built save. RosterLog stands apart: Look gathers arrivals as a campaign goes on, and Print
 * tells them later.
 */
#include "campaign/hero_checks.h"

#include <fmt/core.h>

#include "campaign/built_save.h"
#include "campaign/touches.h"
#include "core/game_config.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "fight/data/character_info.h"

namespace ember::campaign {
namespace {

constexpr int kNeverImprovedChapters = 3;
constexpr int kMostTries = 3;  // A check asks whether a fight can be won, not whether it is won first.

// The fight that every hero, built to the end, must be able to win: the campaign's last level.
constexpr int kTrialDif = kEasy, kTrialChapter = kChapterCount - 1, kTrialLevel = kLastLevel;

// Hands `holds` back unchanged, so that a caller can print and return in one go; a failed figure
// reads like "name: 3 (fails)".
bool Report(std::string_view name, int value, bool holds) {
  fmt::print("{}: {}{}\n", name, value, holds ? "" : " (fails)");
  return holds;
}

bool WinsInAFewTries(Driver& game, int dif, int chapter, int level) {
  for (int tries = 0; tries < kMostTries; ++tries)
    if (PlayCampaignLevel(game, dif, chapter, level)) return true;
  return false;
}

// Launches a new device with the built save, with `fighter` picked to fight.
void LaunchBuilt(Driver& game, std::uint32_t seed, int fighter) {
  // The seed must be in place before StoreBuiltSave, which already launches the game once.
  game.host.options.seed = seed;
  StoreBuiltSave(game, fighter);
  game.Launch();
  game.Home();
}

bool CheckNeverImproved(const HeroChecks& checks) {
  fmt::print("never improved, the first {} chapters:\n", kNeverImprovedChapters);
  const int won = checks.playNeverImproved(kNeverImprovedChapters);
  // Here winning is the failure: a player who takes each level of these chapters without improving
  // shows that improving is not needed.
  return Report("never_improved_levels_won", won, won < kNeverImprovedChapters * kLevelsPerChapter);
}

// The built hero whose HP and damage, as the hero screen shows them, make the largest product.
int StrongestBuilt() {
  int best = 0;
  std::int64_t bestPower = 0;
  for (int hero = 0; hero < kHeroCount; ++hero) {
    const CharacterInfo& info = CharacterInfo::OfHero(hero);
    const int level = HeroRecord(hero).getLevel();
    // One factor is widened first: 100,000 * 50,000 is 5,000,000,000, which does not fit a 32-bit
    // int.
    const std::int64_t power = std::int64_t{info.getMaxHP(level)} * info.totalDamage(level);
    // Only a larger product replaces the best, so among equals the lowest index stays.
    if (power > bestPower) best = hero, bestPower = power;
  }
  return best;
}

void PickHero(Driver& game, int hero) {
  TapPastOffers(game, "OnShop");
  game.Until("ShopView");
  TapPastOffers(game, fmt::format("Jump({})", hero));
  game.Wait(1);
  if (Driver::CanTap("OnSelectHero")) game.Tap("OnSelectHero");
  game.Home();
}

bool CheckBuiltOnHard(std::uint32_t seed) {
  Driver game;
  // Starts with hero 0, because the strongest can be worked out only once the built records are
  // loaded; PickHero then changes the choice by touches.
  LaunchBuilt(game, seed, 0);
  const int fighter = StrongestBuilt();
  PickHero(game, fighter);
  int won = 0;
  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    const bool beaten = WinsInAFewTries(game, kHard, chapter, kLastLevel);
    fmt::print("built {}, hard chapter {} last boss: {}\n", HeroRecord(fighter).name, chapter + 1,
               beaten ? "won" : "lost");
    won += beaten;
  }
  game.ExpectNoErrors();
  return Report("built_hard_last_bosses_won", won, won == kChapterCount);
}

bool CheckEveryHero(const HeroChecks& checks) {
  int winning = 0;
  for (int hero = 0; hero < kHeroCount; ++hero) {
    // A new Driver for each hero, so that lives spent and progress made by one do not carry over
    // to the next.
    Driver game;
    LaunchBuilt(game, checks.seed, hero);
    const bool wins = WinsInAFewTries(game, kTrialDif, kTrialChapter, kTrialLevel);
    fmt::print("hero {} {}: built, {} chapter {} level {}; ", hero, HeroRecord(hero).name, wins ? "wins" : "loses",
               kTrialChapter + 1, kTrialLevel + 1);
    if (checks.roster) checks.roster->Print(hero);
    fmt::print("\n");
    winning += wins;
    game.ExpectNoErrors();
  }
  bool holds = Report("heroes_winning", winning, winning == kHeroCount);
  // Report stands before `&& holds`, so that the second figure is printed even when the first has
  // failed.
  if (checks.roster)
    holds = Report("heroes_obtained", checks.roster->Obtained(), checks.roster->Obtained() == kHeroCount) && holds;
  return holds;
}

}  // namespace

void RosterLog::Look(int chapter, int level) {
  for (int hero = 0; hero < kHeroCount; ++hero) {
    // A hero is entered once, at the first look that finds it unlocked, so chapter, level and day
    // are those of that look and not of the unlocking itself.
    if (!HeroRecord(hero).getUnlocked() || arrivals.contains(hero)) continue;
    // A payment explains only heroes that are new at this look, as `paying` is emptied at its end.
    // Being unlocked from the start outranks a payment, and a hero with neither counts as a gift.
    const auto paid = paying.find(hero);
    const std::string path = HeroRecord(hero).isUnockDefault ? "from the start"
                             : paid != paying.end()          ? "by " + paid->second
                                                             : "as a gift";
    arrivals[hero] = {path, chapter, level, DataManager::I().saveData.playedDay};
  }
  paying.clear();
}

// Chapters and levels are stored from 0 and printed from 1, so 0 and 4 read "chapter 1 level 5"; a
// stored chapter of kChapterCount marks an arrival found after the campaign. The caller ends the
// line.
void RosterLog::Print(int hero) const {
  const auto arrival = arrivals.find(hero);
  if (arrival == arrivals.end()) {
    fmt::print("never obtained");
  } else if (arrival->second.chapter >= kChapterCount) {
    fmt::print("obtained {} after the campaign, on day {}", arrival->second.path, arrival->second.day);
  } else {
    fmt::print("obtained {} in chapter {} level {}, on day {}", arrival->second.path, arrival->second.chapter + 1,
               arrival->second.level + 1, arrival->second.day);
  }
}

bool CheckHeroes(const HeroChecks& checks) {
  const bool neverImproved = CheckNeverImproved(checks);
  const bool built = CheckBuiltOnHard(checks.seed);
  // CheckEveryHero stands first in the `&&`, so that it runs and prints whatever the two checks
  // before it gave.
  return CheckEveryHero(checks) && neverImproved && built;
}

}  // namespace ember::campaign
