// Kills the game with SIGKILL at random moments while it earns and spends, and checks after each kill that the store
// opens and holds what it held at the end of a frame. Then lets the desktop program meet a full disk, a folder it may
// not write to, a cut store and a second copy of itself, each of which must be told to the player and lose nothing.
#include <chrono>
#include <cstdio>
#include <random>

#include <fmt/core.h>

#include "crash/checks.h"
#include "platform/native/command_line.h"

namespace {

constexpr const char* kUsage = R"(usage: ./dev crash [--kills N] [--seed N]
  --kills N   how many times the game is killed (default: 40)
  --seed N    where the random moments and the player's whims start from (default: from the clock)
)";

int Crash(ember::platform::CommandLine& line) {
  const int kills = line.Number("--kills", 40);
  const auto seed = line.Number<std::uint64_t>(
      "--seed", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1'000'000);
  line.Words(0, 0);
  if (kills < 1) throw std::invalid_argument("--kills must be 1 or more");

  ember::crash::Run run(seed);
  fmt::print("seed: {}\n", seed);
  for (int kill = 1; kill <= kills; ++kill) run.KillOnce(kill);
  fmt::print("wallet at the end: {}\n", run.Wallet());
  run.Mishaps();
  fmt::print("kills: {}, of the desktop program: {}, commits seen: {}\n", kills, run.DesktopKills(), run.Commits());
  fmt::print("saves_lost: {}\n", run.Lost());
  if (run.Lost() > 0) {
    fmt::print(
        "to repeat: ./dev crash --kills {} --seed {} (the same whims and moments; the frame that a kill lands in "
        "may differ)\n",
        kills, seed);
  }
  return run.Lost() > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) { return ember::platform::CommandLine::Main(argc, argv, kUsage, Crash); }
