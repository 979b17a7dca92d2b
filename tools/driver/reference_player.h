// A decent human player. It has two thumbs on the control rig, knows only what the screen shows, and knows that a fifth
// of a second late. Its whims come from a generator of its own, so a fight repeats exactly.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "engine/base/random.h"
#include "fight/states/basic_state.h"

namespace ember {

class Driver;

class ReferencePlayer {
 public:
  static constexpr int kReactionSteps = 12;

  explicit ReferencePlayer(Driver& game) : game(game) {}

  // Waits for a fight and plays it, lessons included, until it is decided or a revive is offered.
  void Fight();

 private:
  struct Glimpse {
    bool fighting = false, clash = false, inAir = false;
    Vec2 toFoe{0};
    StateID own{}, foe{};
    float health = 1, energy = 0;                                       // How full the two bars are.
    bool blast = false, beam = false, ultra = false, teleport = false;  // Whose buttons are lit.
  };

  enum Thumb { kLeft = 1, kRight };

  static Glimpse Look();
  static bool IsOver();
  const Glimpse& Seen() const { return glimpses.front(); }
  bool Chance(float share) { return whim.Value() < share; }

  void Choose();
  void FollowLesson();
  bool Defend();
  bool UseBigMove();
  bool BringInFresherHero();
  void FightUpClose();
  void FightFromAfar();
  void Combo();
  void Charge();
  void FromCharge(std::string_view button);

  void Wait(int steps);
  void Tap(std::string_view button) { Hold(button, 3); }
  void Hold(std::string_view button, int steps);
  void Press(Thumb thumb, std::string_view button);
  void Steer(Vec2 direction, int steps);
  void Touch(Thumb thumb, Vec2 point);
  void Lift(Thumb thumb);

  Driver& game;
  Random whim{1};
  std::deque<Glimpse> glimpses;  // Oldest first.
  std::optional<Vec2> thumbs[kRight + 1];
};

}  // namespace ember
