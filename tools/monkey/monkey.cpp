#include "monkey/monkey.h"

#include <array>
#include <cstdio>
#include <deque>
#include <exception>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/weighted_draw.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "driver/sight.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/ui/touch_target.h"
#include "fight/base_character.h"
#include "monkey/journeys.h"
#include "monkey/saves.h"
#include "monkey/screens.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define EMBER_SANITIZED 1
#endif
#endif

namespace ember::monkey {
namespace {

constexpr int kHomeEvery = 500;  // Events between two walks back to the main menu.

// Where the monkey is, for the last words of a sanitizer that stops the process.
std::uint32_t seedInPlay = 0;
int eventInPlay = 0;

#ifdef EMBER_SANITIZED
constexpr std::string_view kBuild = " --sanitize";
#else
constexpr std::string_view kBuild;
#endif

using Kind = platform::InputEvent::Kind;

struct Failure {
  std::string problem;
};

class Monkey final {
 public:
  Monkey(std::uint32_t seed, std::set<std::string>& marks) : whim(seed), marks(marks) { game.host.options.seed = seed; }

  // Returns the failure, if there is one, and the event at which it came.
  std::optional<std::pair<int, std::string>> Play(Start start, int events) {
    int& event = eventInPlay;
    event = 0;
    try {
      StoreStart(game, start);
      game.Launch();
      for (; event < events; ++event) {
        Act();
        if (!game.IsRunning()) game.Launch();
        Check();
        if ((event + 1) % kHomeEvery == 0 || event + 1 == events) GoHome();
      }
      return std::nullopt;
    } catch (const Failure& failure) {
      return std::pair(event, Told(failure.problem));
    } catch (const DriverError& error) {
      return std::pair(event, Told(error.what()));
    } catch (const std::exception& error) {
      return std::pair(event, Told(fmt::format("the game threw: {}", error.what())));
    }
  }

 private:
  std::string Told(std::string_view problem) const {
    return fmt::format("{}\n  last moves: {}", problem, fmt::join(recent, ", "));
  }

  bool Chance(float share) { return whim.Value() < share; }
  int Pick(int count) { return whim.Range(0, count); }

  Vec2 AnyPoint() {
    const Vec2 half = Screen::CanvasSize() * 0.5f;
    return {whim.Range(-half.x, half.x), whim.Range(-half.y, half.y)};
  }

  // The centre of a control that a finger could touch now, or else any point.
  Vec2 SomeControl() {
    const std::vector<TouchTarget*> controls = sight::ReachableControls();
    if (controls.empty() || Chance(0.1f)) return AnyPoint();
    return controls[Pick(static_cast<int>(controls.size()))]->TouchArea().Centre();
  }

  // What the monkey may do, and how often, out of 1000.
  struct Move {
    int share;
    std::string_view name;
    void (Monkey::*act)();
  };

  void Act() {
    static constexpr std::array<Move, 14> kMoves{{
        {550, "tap", &Monkey::Tap},
        {70, "double tap", &Monkey::DoubleTap},
        {50, "two fingers", &Monkey::TwoFingers},
        {30, "drag", &Monkey::Drag},
        {80, "back", &Monkey::Back},
        {80, "wait", &Monkey::Wait},
        {30, "fight", &Monkey::PlayFight},
        {30, "pause", &Monkey::Pause},
        {25, "clock", &Monkey::JumpClock},
        {15, "quit", &Monkey::Quit},
        {15, "kill", &Monkey::Kill},
        {15, "adverts", &Monkey::ChangeAdverts},
        {10, "store", &Monkey::ChangeStore},
        {30, "journey", &Monkey::Journey},
    }};
    static constexpr auto kShares = [] {
      std::array<int, kMoves.size()> shares{};
      for (std::size_t move = 0; move < kMoves.size(); ++move) shares[move] = kMoves[move].share;
      return shares;
    }();
    const Move& move = kMoves[WeightedIndex(kShares, whim.Value()).value_or(kMoves.size() - 1)];
    recent.emplace_back(move.name);
    if (recent.size() > kRecent) recent.pop_front();
    (this->*move.act)();
  }

  // With nothing to touch, as while a scene loads, a player waits for the screen.
  void Tap() {
    if (sight::ReachableControls().empty()) return game.Wait(whim.Range(0.2f, 1.0f));
    game.TapAt(SomeControl());
  }
  void Drag() { game.Drag(AnyPoint(), AnyPoint(), whim.Range(0.05f, 0.5f)); }
  void Back() { game.Back(); }
  void Wait() { game.Wait(whim.Range(0.05f, 3.0f)); }
  void Quit() { game.Quit(); }
  void Kill() { game.Kill(); }
  void Journey() { monkey::Journey(game, whim); }

  void ChangeAdverts() {
    game.Adverts(std::array{Driver::AdvertPlan::Watch, Driver::AdvertPlan::Skip, Driver::AdvertPlan::None}[Pick(3)]);
  }

  void ChangeStore() {
    game.Store(std::array{Driver::StorePlan::Accept, Driver::StorePlan::Cancel, Driver::StorePlan::Down}[Pick(3)]);
  }

  void DoubleTap() {
    const Vec2 point = SomeControl();
    for (int tap = 0; tap < 2 && game.IsRunning(); ++tap) game.TapAt(point);
  }

  void TwoFingers() {
    const Vec2 first = SomeControl(), second = SomeControl();
    game.SendTouch(Kind::TouchDown, first, 0);
    game.SendTouch(Kind::TouchDown, second, 1);
    game.Step(1 + Pick(4));
    if (!game.IsRunning()) return;
    game.SendTouch(Kind::TouchUp, first, 0);
    game.SendTouch(Kind::TouchUp, second, 1);
    game.Step();
  }

  // A fight that is under way or about to begin, and not paused, is played out as a player who knows the game would.
  void PlayFight() {
    const InGameManager* battle = InGameManager::Existing();
    if (!battle || battle->pause || InGameGUI::I().HasEnded()) return;
    if (battle->playerP1 && battle->playerP1->isDead()) return;
    ReferencePlayer(game).Fight();
    if (game.IsRunning()) game.Wait(whim.Range(3.0f, 8.0f));  // And watches the knock-out.
  }

  // The phone is put away for a while, and its clock may move meanwhile.
  void Pause() {
    game.Send({.kind = Kind::FocusLost});
    game.Send({.kind = Kind::Pause});
    game.Step(1 + Pick(30));
    if (!game.IsRunning()) return;
    if (Chance(0.5f)) game.host.time.unixMilliseconds += std::int64_t{whim.Range(1, 600)} * 1000;
    game.Send({.kind = Kind::Resume});
    game.Send({.kind = Kind::FocusGained});
    game.Step();
  }

  // On by a minute to a few days, and sometimes back again.
  void JumpClock() {
    static constexpr std::array<double, 5> kJumps{60, 600, 3600, 86'400, 3 * 86'400};
    const double jump = kJumps[Pick(kJumps.size())];
    game.Clock(jump);
    if (Chance(0.4f) && game.IsRunning()) game.Clock(-jump);
  }

  void Check() {
    if (!game.errors.empty()) throw Failure{"error in the log: " + game.errors.front()};
    if (std::optional<std::string> debt = FindDebt(game)) throw Failure{std::move(*debt)};
    NoteShown(marks);
  }

  void GoHome() {
    game.Home();
    Check();
  }

  static constexpr std::size_t kRecent = 12;

  Driver game;
  Random whim;
  std::deque<std::string_view> recent;  // The last moves, oldest first.
  std::set<std::string>& marks;         // What it has seen: see monkey/screens.h.
};

}  // namespace

Outcome PlaySeed(std::uint32_t seed, int events) {
  seedInPlay = seed;
  Outcome outcome;
  if (const auto failure = Monkey(seed, outcome.marks).Play(StartOf(seed), events)) {
    const auto& [event, problem] = *failure;
    outcome.failure = fmt::format("seed {} failed at event {}: {}\n{}", seed, event, problem, Repeat(seed, event));
  }
  return outcome;
}

std::string Repeat(std::uint32_t seed, int event) {
  return fmt::format("  repeat: ./dev monkey{} --seeds 1 --from-seed {} --events {}", kBuild, seed, event + 1);
}

void TellSanitizerStops() {
#ifdef EMBER_SANITIZED
  __sanitizer_set_death_callback([] {
    fmt::print("seed {} failed at event {}: a sanitizer report (above)\n{}\n", seedInPlay, eventInPlay,
               Repeat(seedInPlay, eventInPlay));
    std::fflush(stdout);
  });
#endif
}

}  // namespace ember::monkey
