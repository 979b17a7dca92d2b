// A careless player with many hands: seeded random touches, double and two-finger taps, back keys, pauses, clock
// jumps, relaunches and kills, adverts and purchases that fail, from a new, a mid-game and a late save. Every run of a
// seed is the same, so a failure is repeated by its seed and the number of its event.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <exception>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/in_game_manager.h"
#include "core/weighted_draw.h"
#include "data/data_manager.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "driver/sight.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/base/screen.h"
#include "engine/resources/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_target.h"
#include "platform/native/command_line.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define EMBER_SANITIZED 1
#endif
#endif

namespace ember {
namespace {

constexpr std::string_view kUsage =
    "usage: ./dev monkey [--seeds N] [--from-seed N] [--events N] [--screens]\n"
    "Plays the game at random from new, mid-game and late saves, and fails on an exception out of the game, an error\n"
    "in the log, a negative balance in the saved record, a state from which the main menu cannot be reached, or, in\n"
    "the sanitized build (./dev monkey --sanitize ...), a sanitizer's report. Each failure says how to repeat it.\n"
    "  --seeds N       how many seeds to play (default 6)\n"
    "  --from-seed N   the first seed (default 1)\n"
    "  --events N      events for each seed (default 2500)\n"
    "  --screens       list the screens, dialogs and popups that were never seen\n";

constexpr int kHomeEvery = 500;  // Events between two walks back to the main menu.

// Where the monkey is, for the last words of a sanitizer that stops the process.
std::uint32_t seedInPlay = 0;
int eventInPlay = 0;

#ifdef EMBER_SANITIZED
constexpr std::string_view kBuild = " --sanitize";
#else
constexpr std::string_view kBuild;
#endif

void PrintRepeat(std::uint32_t seed, int event) {
  fmt::print("  repeat: ./dev monkey{} --seeds 1 --from-seed {} --events {}\n", kBuild, seed, event + 1);
}

using Kind = platform::InputEvent::Kind;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  return lowered;
}

// The screens, dialogs and popups that a player may see, by the names of their templates.
std::vector<std::string> Screens(platform::ContentFiles& content) {
  std::vector<std::string> names;
  for (const std::string_view folder : {"templates/ui/View/", "templates/ui/Dialog/", "templates/ui/Popup/"})
    for (const std::string& path : content.List(folder))
      names.push_back(Lowered(std::filesystem::path(path).stem().string()));
  return names;
}

struct Failure {
  std::string problem;
};

// The three kinds of device that the monkey starts from, by seed.
enum class Start { New, MidGame, Late };

void StoreStart(Driver& game, Start start) {
  if (start == Start::New) return;
  const Run run(game.host);
  const bool late = start == Start::Late;
  GameSaveData record = GameSaveData::New(DateTimeHelper::GetTimeNow());
  record.zeni = late ? 400'000 : 30'000;
  record.diamond = late ? 5'000 : 300;
  record.ticket_spin = late ? 5 : 1;
  record.commonkey = late ? 8 : 2;
  record.epickey = late ? 4 : 0;
  record.playedDay = late ? 30 : 4;
  Prefs().SetString(DataManager::kSaveKey, ToJson(record, DateTimeHelper::Zone()));
  Prefs().SetInt("plenk.first", 1);
  Prefs().SetInt("isCollectDailyGift", 1);
  Prefs().SetInt("campaign.target.map", late ? 8 : 2);
  Prefs().SetInt("campaign.target.level", late ? 12 : 6);
  if (late) Prefs().SetInt("firt.tournament", 1);
  for (const int hero : late ? std::vector{1, 3, 5, 11} : std::vector{1}) {
    Prefs().SetInt(fmt::format("hero{}.unlock", hero), 1);
    Prefs().SetInt(fmt::format("hero{}.level", hero), late ? 40 : 12);
    Prefs().SetInt(fmt::format("hero{}..rankuped", hero), late ? 3 : 1);
  }
  Prefs().SetInt("story.player.current", late ? 11 : 1);
  Prefs().Commit();
}

// What a balance of the stored record may not be: below nothing.
void ExpectNoDebt(Driver& game) {
  std::optional<Run> run;
  if (!game.IsRunning()) run.emplace(game.host);
  const std::string text = Prefs().GetString(DataManager::kSaveKey, "");
  if (text.empty()) return;
  GameSaveData record = ParseGameSaveData(text, DateTimeHelper::GetTimeNow(), DateTimeHelper::Zone());
  for (const auto& [key, balance] : WalletMembers(record))
    if (*balance < 0) throw Failure{fmt::format("the saved {} is {}", key, *balance)};
}

class Monkey {
 public:
  Monkey(std::uint32_t seed, std::set<std::string>& screens) : whim(seed), screens(screens) {
    game.host.options.seed = seed;
  }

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
    static constexpr std::array<Move, 13> kMoves{{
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

  void Tap() { game.TapAt(SomeControl()); }
  void Drag() { game.Drag(AnyPoint(), AnyPoint(), whim.Range(0.05f, 0.5f)); }
  void Back() { game.Back(); }
  void Wait() { game.Wait(whim.Range(0.05f, 3.0f)); }
  void Quit() { game.Quit(); }
  void Kill() { game.Kill(); }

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

  // A fight under way and not paused is played out, as a player who knows the game would.
  void PlayFight() {
    const InGameManager* battle = InGameManager::Existing();
    if (battle && battle->isFighting && !battle->pause) ReferencePlayer(game).Fight();
  }

  // The phone is put away for a while, and its clock may move meanwhile.
  void Pause() {
    game.Send({.kind = Kind::FocusLost});
    game.Send({.kind = Kind::Pause});
    game.Step(1 + Pick(30));
    if (!game.IsRunning()) return;
    if (Chance(0.5f)) game.host.time.unixMilliseconds += whim.Range(1, 600) * 1000;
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
    ExpectNoDebt(game);
    NoteScreens();
  }

  void GoHome() {
    game.Home();
    Check();
  }

  // By their names, in small letters: a template's file and its root may differ in the first letter's case.
  void NoteScreens() {
    screens.insert(fmt::format("scene {}", Scenes::I().Current()));
    Scenes::I().Root().Visit([&](Node& node) {
      if (sight::IsShown(node)) screens.insert(Lowered(node.name));
    });
  }

  static constexpr std::size_t kRecent = 12;

  Driver game;
  Random whim;
  std::deque<std::string_view> recent;  // The last moves, oldest first.
  std::set<std::string>& screens;
};

int PlayMonkey(platform::CommandLine& line) {
  const int seeds = line.Number<int>("--seeds", 6);
  const auto first = line.Number<std::uint32_t>("--from-seed", 1);
  const int events = line.Number<int>("--events", 2500);
  const bool listScreens = line.Flag("--screens");
  line.Words(0, 0);
  if (seeds < 1 || events < 1) throw std::invalid_argument("--seeds and --events must be at least 1");

#ifdef EMBER_SANITIZED
  __sanitizer_set_death_callback([] {
    fmt::print("seed {} failed at event {}: a sanitizer report (above)\n", seedInPlay, eventInPlay);
    PrintRepeat(seedInPlay, eventInPlay);
    std::fflush(stdout);
  });
#endif
  std::set<std::string> screens;
  int failures = 0;
  for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(seeds); ++seed) {
    seedInPlay = seed;
    const Start start = std::array{Start::New, Start::MidGame, Start::Late}[seed % 3];
    const auto failure = Monkey(seed, screens).Play(start, events);
    if (!failure) continue;
    ++failures;
    const auto& [event, problem] = *failure;
    fmt::print("seed {} failed at event {}: {}\n", seed, event, problem);
    PrintRepeat(seed, event);
  }
  platform::HeadlessHost device;
  std::vector<std::string> unseen = Screens(device.content);
  std::erase_if(unseen, [&](const std::string& name) { return screens.contains(name); });
  fmt::print("monkey_events: {}\nmonkey_screens_unseen: {}\n", static_cast<long>(seeds) * events, unseen.size());
  if (listScreens) fmt::print("  {}\n", fmt::join(unseen, " "));
  fmt::print("monkey_failures: {}\n", failures);
  return failures > 0 ? 1 : 0;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::PlayMonkey);
}
