// How the campaign player spends on its heroes at the hero screen: it unlocks every hero whose fragments, spin tickets
// or gems are there, fights with the strongest, and levels up the one that grows (the fighter, or once that is
// finished the one that can grow furthest), evolving it by videos and turning other heroes' spare fragments into its
// own by videos; then it buys talents with what that leaves.
#pragma once

namespace ember {
class Driver;
}

namespace ember::campaign {

class RosterLog;

class HeroGrowth final {
 public:
  // Without `improves` the player only unlocks heroes and picks the strongest. `roster`, if any, is told how each
  // unlock is paid for.
  HeroGrowth(Driver& game, RosterLog* roster, bool improves) : game(game), roster(roster), improves(improves) {}

  // From the main menu, and back to it.
  void Spend();
  // The hero that the coins go to, as the last Spend chose it.
  int Growing() const { return growing; }

 private:
  void OpenHeroScreen();
  void Show(int hero);
  void Unlock(int hero);
  bool TapAndKeep();
  bool Evolve();
  bool ConvertFragments();
  int SpareFragments() const;
  void LearnTalents();

  Driver& game;
  RosterLog* roster;
  bool improves;
  int growing = 0;
};

}  // namespace ember::campaign
