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
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "battle/in_game_gui.h"
#include "battle/in_game_manager.h"
#include "core/scene_index.h"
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
#include "fight/base_character.h"
#include "monkey/screens.h"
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
    "usage: ./dev monkey [--seeds N] [--from-seed N] [--events N] [--jobs N] [--screens]\n"
    "Plays the game at random from new, mid-game and late saves, and fails on an exception out of the game, an error\n"
    "in the log, a negative balance in the saved record, a state from which the main menu cannot be reached, or, in\n"
    "the sanitized build (./dev monkey --sanitize ...), a sanitizer's report. Each failure says how to repeat it.\n"
    "  --seeds N       how many seeds to play (default 6)\n"
    "  --from-seed N   the first seed (default 1)\n"
    "  --events N      events for each seed (default 2500)\n"
    "  --jobs N        how many seeds to play at once, each in a process of its own when more than one (default:\n"
    "                  the cores, at most 6)\n"
    "  --screens       list the screens, dialogs and popups that were never seen, and those that no player can\n"
    "                  reach, with the reason\n"
    "  --outcomes DIR  play nothing, and report on the seeds that a run which was stopped finished, from the folder\n"
    "                  of outcomes that it named (with that run's --events)\n";

constexpr int kHomeEvery = 500;  // Events between two walks back to the main menu.

// Where the monkey is, for the last words of a sanitizer that stops the process.
std::uint32_t seedInPlay = 0;
int eventInPlay = 0;

#ifdef EMBER_SANITIZED
constexpr std::string_view kBuild = " --sanitize";
#else
constexpr std::string_view kBuild;
#endif

// The command that plays a seed to the event at which it failed.
std::string Repeat(std::uint32_t seed, int event) {
  return fmt::format("  repeat: ./dev monkey{} --seeds 1 --from-seed {} --events {}", kBuild, seed, event + 1);
}

using Kind = platform::InputEvent::Kind;

struct Failure {
  std::string problem;
};

// The three kinds of device that the monkey starts from, by seed.
enum class Start { New, MidGame, Late };

// What the game has written once the levels before this one are won on easy: each open, won and with some of its
// stars, and this one open.
void StoreEasyWins(int chapter, int level) {
  const auto key = [](std::string_view what, int map, int at) {
    return fmt::format("{}.level.{}.dif.0.map{}", what, at, map);
  };
  int stars = 0;
  for (int map = 0; map <= chapter; ++map) {
    for (int at = 0; at < kLevelsPerChapter; ++at) {
      Prefs().SetInt(key("storymode", map, at), 1);
      if (map == chapter && at == level) break;
      Prefs().SetInt(key("campaign.complete", map, at), 1);
      for (int star = 0; star < 3; ++star) {
        if ((at + star) % 4 == 3) continue;
        Prefs().SetInt(fmt::format("{}.st{}", key("campaign.star", map, at), star), 1);
        ++stars;
      }
    }
  }
  Prefs().SetInt("campaign.starreward", stars);
  Prefs().SetInt("campaign.target.map", chapter);
  Prefs().SetInt("campaign.target.level", level);
}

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
  StoreEasyWins(late ? 8 : 2, late ? 12 : 6);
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

  // A player who knows the way walks home, and from there by taps to a fight of one of the modes or to a hero's ranks.
  // A way that is closed to this player (a locked level, too few heroes) leaves them where it ended. The ways begin in
  // the menus, not in a fight or the lessons.
  void Journey() {
    static constexpr std::array kJourneys{&Monkey::ToCampaignFight, &Monkey::ToTournamentFight, &Monkey::ToTeamFight,
                                          &Monkey::ToRanks};
    if (Scenes::I().Current() != SceneIndex::MainScene) return;
    game.Home();
    try {
      (this->*kJourneys[Pick(kJourneys.size())])();
    } catch (const DriverError&) {
    }
  }

  void ToCampaignFight() {
    game.Tap("OnStartGame");
    game.Until("SelectMapView");
    game.Wait(1.5f);
    game.Tap(fmt::format("SelectMap({})", Pick(DataManager::I().MapCurrent + 1)));
    game.Until("SelectLevelView");
    // Any level, or as often one of the chapter's bosses, whose wins ask for a rating.
    static constexpr std::array kBosses{4, 9, kLevelsPerChapter - 1};
    const int level = Chance(0.5f) ? kBosses[Pick(kBosses.size())] : Pick(kLevelsPerChapter);
    game.Tap(fmt::format("OnSelectLevel({})", level));
    game.Until("BoosterDialog");
    game.Wait(1);
    game.Tap("btnPlay");
  }

  void ToTournamentFight() {
    game.Tap("OnArena");
    game.Tap("OnNextTournament");
    game.Tap("OnPlay");
    game.Until("BoosterDialog");
    game.Tap("btnPlay");
  }

  void ToTeamFight() {
    game.Tap("OnArena");
    game.Tap("OnToggle(1)");
    game.Tap("OnNext3vs3");
    for (int card = 0; card < 3; ++card) game.Tap(fmt::format("OnClickHeroCard({})", card));
    game.Tap("OnNext");
  }

  void ToRanks() {
    game.Tap("OnShop");
    game.Tap("OnShowInfoRank");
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
    ExpectNoDebt(game);
    NoteScreens();
  }

  void GoHome() {
    game.Home();
    Check();
  }

  void NoteScreens() { monkey::NoteShown(marks); }

  static constexpr std::size_t kRecent = 12;

  Driver game;
  Random whim;
  std::deque<std::string_view> recent;  // The last moves, oldest first.
  std::set<std::string>& marks;         // What it has seen: see monkey/screens.h.
};

// What one seed came to: its failure, told with the way to repeat it, and what it saw.
struct Outcome {
  std::optional<std::string> failure;
  std::set<std::string> marks;
};

Outcome PlaySeed(std::uint32_t seed, int events) {
  seedInPlay = seed;
  Outcome outcome;
  const Start start = std::array{Start::New, Start::MidGame, Start::Late}[seed % 3];
  if (const auto failure = Monkey(seed, outcome.marks).Play(start, events)) {
    const auto& [event, problem] = *failure;
    outcome.failure = fmt::format("seed {} failed at event {}: {}\n{}", seed, event, problem, Repeat(seed, event));
  }
  return outcome;
}

// A seed played in a process of its own tells its outcome in a file: the failure or nothing, this line, and then one
// mark a line.
constexpr std::string_view kEndOfFailure = "--";

// None when the file is not whole.
std::optional<Outcome> ReadOutcome(const std::filesystem::path& file) {
  Outcome outcome;
  std::ifstream in(file);
  std::string line, failure;
  bool told = false;
  while (std::getline(in, line) && !(told = line == kEndOfFailure)) failure += (failure.empty() ? "" : "\n") + line;
  if (!told) return std::nullopt;
  while (std::getline(in, line)) outcome.marks.insert(line);
  if (!failure.empty()) outcome.failure = failure;
  return outcome;
}

class SeedProcess {
 public:
  SeedProcess(std::uint32_t seed, int events, const std::filesystem::path& folder)
      : seed(seed), events(events), file(folder / fmt::format("seed-{}", seed)) {
    std::fflush(stdout);
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a process for a seed");
    if (pid > 0) return;
    const Outcome outcome = PlaySeed(seed, events);
    std::ofstream out(file);
    out << outcome.failure.value_or("") << '\n' << kEndOfFailure << '\n';
    for (const std::string& mark : outcome.marks) out << mark << '\n';
    out.close();
    std::fflush(stdout);
    _exit(out ? 0 : 1);
  }

  pid_t Pid() const { return pid; }

  // After the process has ended with `status`.
  Outcome Ended(int status) const {
    std::optional<Outcome> told = ReadOutcome(file);
    Outcome outcome = told.value_or(Outcome{});
    if (!told || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      const std::string how = WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status))
                                                  : fmt::format("exit status {}", WEXITSTATUS(status));
      outcome.failure = fmt::format(
          "seed {} stopped with {}, before it could tell what it saw (a sanitizer's report or "
          "the reason is above)\n{}",
          seed, how, Repeat(seed, events - 1));
    }
    return outcome;
  }

 private:
  std::uint32_t seed;
  int events;
  std::filesystem::path file;
  pid_t pid = -1;
};

// Plays the seeds, up to `jobs` at once, each in a process of its own when there are several.
std::vector<Outcome> PlaySeeds(std::uint32_t first, int seeds, int events, int jobs) {
  std::vector<Outcome> outcomes;
  const auto told = [&](Outcome outcome) {
    if (outcome.failure) fmt::print("{}\n", *outcome.failure);
    std::fflush(stdout);
    outcomes.push_back(std::move(outcome));
  };
  const std::uint32_t end = first + static_cast<std::uint32_t>(seeds);
  if (jobs == 1) {
    for (std::uint32_t seed = first; seed < end; ++seed) told(PlaySeed(seed, events));
    return outcomes;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / fmt::format("ember-monkey-{}", getpid());
  std::filesystem::create_directories(folder);
  fmt::print("outcomes of the seeds, until the end: {}\n", folder.string());
  std::map<pid_t, SeedProcess> running;
  for (std::uint32_t next = first; next < end || !running.empty();) {
    if (next < end && std::ssize(running) < jobs) {
      SeedProcess process(next++, events, folder);
      running.emplace(process.Pid(), process);
      continue;
    }
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) throw std::runtime_error("lost the processes of the seeds");
    const auto process = running.find(ended);
    if (process == running.end()) continue;
    told(process->second.Ended(status));
    running.erase(process);
  }
  std::filesystem::remove_all(folder);
  return outcomes;
}

int PlayMonkey(platform::CommandLine& line) {
  const int seeds = line.Number<int>("--seeds", 6);
  const auto first = line.Number<std::uint32_t>("--from-seed", 1);
  const int events = line.Number<int>("--events", 2500);
  const int jobs = line.Number<int>("--jobs", std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6));
  const bool listScreens = line.Flag("--screens");
  const std::optional<std::string> stopped = line.Value("--outcomes");
  line.Words(0, 0);
  if (seeds < 1 || events < 1 || jobs < 1)
    throw std::invalid_argument("--seeds, --events and --jobs must be at least 1");

#ifdef EMBER_SANITIZED
  __sanitizer_set_death_callback([] {
    fmt::print("seed {} failed at event {}: a sanitizer report (above)\n{}\n", seedInPlay, eventInPlay,
               Repeat(seedInPlay, eventInPlay));
    std::fflush(stdout);
  });
#endif
  std::vector<Outcome> outcomes;
  if (stopped) {
    for (const auto& entry : std::filesystem::directory_iterator(*stopped))
      if (std::optional<Outcome> outcome = ReadOutcome(entry.path())) outcomes.push_back(std::move(*outcome));
  } else {
    outcomes = PlaySeeds(first, seeds, events, std::min(jobs, seeds));
  }
  std::set<std::string> marks;
  int failures = 0;
  for (Outcome& outcome : outcomes) {
    failures += outcome.failure.has_value();
    marks.merge(outcome.marks);
  }

  const monkey::Survey survey = monkey::SurveyScreens(marks);
  fmt::print("monkey_seeds: {}\nmonkey_events: {}\nmonkey_screens: {}\nmonkey_screens_unseen: {}\n", outcomes.size(),
             static_cast<long>(outcomes.size()) * events, survey.reachable, survey.unseen.size());
  if (listScreens) {
    fmt::print("  {}\n", fmt::join(survey.unseen, " "));
    fmt::print("monkey_screens_out_of_reach: {}\n", survey.outOfReach.size());
    for (const auto& [path, why] : survey.outOfReach) fmt::print("  {}: {}\n", path, why);
  }
  for (const std::string& path : survey.seenOutOfReach) {
    fmt::print("{} was seen, though the monkey holds that no player can reach it\n", path);
    ++failures;
  }
  fmt::print("monkey_failures: {}\n", failures);
  return failures > 0 ? 1 : 0;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::PlayMonkey);
}
