/*
 * Times the game's steps with a clock on the driver's hooks before and after each step, and keeps
 * the longest. Each run brings a Driver of its own to the point of interest and only then makes
 * the timer, so that the steps of booting and starting are not counted. The longer of the two
 * fight runs becomes the fight figure.
 */
#include "bench/steps.h"

#include <algorithm>
#include <chrono>

#include "bench/fights.h"
#include "driver/sparring.h"

namespace ember::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The hooks hold `this`, so a timer must stay where it was made, and the game must not step once
// it is gone. It replaces whatever hooks were set before.
class StepTimer {
 public:
  explicit StepTimer(Driver& game) {
    game.beforeStep = [this] { start = Clock::now(); };
    game.afterStep = [this] {
      longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    };
  }
  double Seconds() const { return longest; }

 private:
  Clock::time_point start;
  double longest = 0;
};

double LongestInStageFights() {
  double longest = 0;
  for (int stage = 1; stage <= kStages; ++stage) {
    Driver game;
    StartOnStage(game, stage);
    const StepTimer timer(game);
    PlayOut(game);
    longest = std::max(longest, timer.Seconds());
  }
  return longest;
}

// The pause view, and then the player's own ultra, the moment that most is seen for the first time, which may well
// decide the fight and bring its popup.
double LongestInPauseAndUltra() {
  Driver game;
  Sparring fight(game);
  fight.Begin({.heroLevel = 9});
  const StepTimer timer(game);
  game.Back();
  game.Until("PauseView");
  game.Wait(1);
  game.Tap("OnResume");
  game.Wait(1);
  Sparring::Hero().SetKI(Sparring::Hero().maxKI);
  // Both keys go down before the one step, so that they are held together in it.
  fight.KeyDown(Control::Attack);
  fight.KeyDown(Control::Ultra);
  game.Step();
  fight.KeyUp(Control::Attack);
  fight.KeyUp(Control::Ultra);
  fight.UntilIn(Sparring::Hero(), StateID::UlTraMoveStateID, 1);
  game.Wait(8);
  return timer.Seconds();
}

double LongestInMenus() {
  Driver game;
  game.BootToMenu();
  const StepTimer timer(game);
  WalkTheMenus(game);
  return timer.Seconds();
}

}  // namespace

LongestSteps LongestStepSeconds() {
  return {.fight = std::max(LongestInStageFights(), LongestInPauseAndUltra()), .menu = LongestInMenus()};
}

}  // namespace ember::bench
