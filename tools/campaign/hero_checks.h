// The checks that heroes matter, run after the campaign. Each prints `name: value` lines and fails when it does not
// hold: a player who never improves its hero does not finish the third chapter; with every hero built to the end the
// reference player beats each chapter's last boss on hard; and each hero comes to a free player and can win.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ember::campaign {

// Which heroes the free player of the campaign has, and how and when each came.
class RosterLog {
 public:
  // The unlock that the player is about to tap, by what pays it.
  void Paying(int hero, std::string_view price) { paying[hero] = price; }
  // Notes the heroes unlocked since the last look. Called after each level won (both from 0); the chapter after the
  // last stands for the tournament and the arena.
  void Look(int chapter, int level);
  int Obtained() const { return static_cast<int>(arrivals.size()); }
  void Print(int hero) const;

 private:
  struct Arrival {
    std::string path;
    int chapter = 0, level = 0, day = 0;
  };
  std::map<int, std::string> paying;
  std::map<int, Arrival> arrivals;
};

struct HeroChecks {
  std::uint32_t seed = 1;
  // Plays the first three chapters as a player who never improves its hero, and returns the levels that it won.
  std::function<int(int chapters)> playNeverImproved;
  const RosterLog* roster = nullptr;  // Null when the campaign was not played, and then obtaining is not checked.
};

// Returns whether every check held.
bool CheckHeroes(const HeroChecks& checks);

}  // namespace ember::campaign
