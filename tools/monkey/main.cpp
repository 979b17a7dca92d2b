// The monkey's command line: plays the seeds (monkey/monkey.h), several at once in processes of their own
// (monkey/seed_processes.h), or reads what a run that was stopped left, and reports (monkey/report.h).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "monkey/monkey.h"
#include "monkey/outcome.h"
#include "monkey/report.h"
#include "monkey/seed_processes.h"
#include "platform/native/command_line.h"

namespace ember::monkey {
namespace {

// The defaults named here are repeated as numbers in PlayMonkey, so change both together.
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

// Reads the options, plays the seeds or collects stored outcomes, and reports. The result is 1
// when Report returns more than zero and 0 otherwise.
int PlayMonkey(platform::CommandLine& line) {
  const int seeds = line.Number<int>("--seeds", 6);
  const auto first = line.Number<std::uint32_t>("--from-seed", 1);
  const int events = line.Number<int>("--events", 2500);
  // The number of cores may be reported as 0 when it is unknown, which the clamp turns into 1 job;
  // 16 cores give 6.
  const int jobs = line.Number<int>("--jobs", std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 6));
  const bool listScreens = line.Flag("--screens");
  const std::optional<std::string> stopped = line.Value("--outcomes");
  line.Words(0, 0);
  // Holds with --outcomes as well, although seeds and jobs are not used then.
  if (seeds < 1 || events < 1 || jobs < 1)
    throw std::invalid_argument("--seeds, --events and --jobs must be at least 1");

  // Has to come before the first seed is played, since a sanitizer that stops the process leaves
  // no later chance to name the seed.
  TellSanitizerStops();
  // Jobs beyond the number of seeds would have nothing to do: 2 seeds with 6 jobs ask for 2. With
  // --outcomes no seed is played, and files that are not whole are left out.
  std::vector<Outcome> outcomes =
      stopped ? ReadOutcomes(*stopped) : PlaySeeds(first, seeds, events, std::min(jobs, seeds));
  // An outcome does not record how many events its seed was given, so Report is told. That is why
  // --outcomes needs the --events of the run that was stopped.
  return Report(std::move(outcomes), events, listScreens) > 0 ? 1 : 0;
}

}  // namespace
}  // namespace ember::monkey

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::monkey::kUsage, ember::monkey::PlayMonkey);
}
