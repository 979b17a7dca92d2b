// The campaign tool's command line: a whole play-through of the easy campaign by a free player, then the checks that
// the heroes matter (campaign/campaigner.h, campaign/hero_checks.h).
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "campaign/campaigner.h"
#include "campaign/hero_checks.h"
#include "core/game_config.h"
#include "platform/native/command_line.h"

namespace ember::campaign {
namespace {

constexpr std::string_view kUsage =
    "usage: ./dev campaign [--seed N] [--chapters N] [--levels] [--checks-only]\n"
    "Plays the lessons and the easy campaign from a new data folder as a player who buys nothing, and prints how\n"
    "each chapter went. It fails when a level is not won in ten tries. After all ten chapters it checks the heroes:\n"
    "that progress matters, and that each hero can be obtained and can win.\n"
    "  --seed N        the game's and the player's luck (default 1)\n"
    "  --chapters N    stop after this many chapters (default 10), and check no heroes\n"
    "  --levels        also print each level's tries and fight, the hero that the other modes start with, each\n"
    "                  tournament round and each arena chapter\n"
    "  --checks-only   check the heroes without the campaign, and so without whether each can be obtained\n";

// Returns 0 only when both the campaign and the hero checks hold. A campaign that failed does not
// stop the checks, since `won` is consulted only at the end.
int PlayCampaign(platform::CommandLine& line) {
  const auto seed = line.Number<std::uint32_t>("--seed", 1);
  // Clamped, so that `--chapters 0` still plays one chapter and a number above kChapterCount plays
  // them all.
  const int chapters = std::clamp(line.Number<int>("--chapters", kChapterCount), 1, kChapterCount);
  const bool everyLevel = line.Flag("--levels");
  const bool checksOnly = line.Flag("--checks-only");
  line.Words(0, 0);
  RosterLog roster;
  // With --checks-only the `||` skips the campaign: `won` is true and the roster stays empty,
  // which is why CheckHeroes then gets null in its place.
  const bool won = checksOnly || Campaigner(seed, everyLevel, &roster).Play(chapters);
  // A separate play-through with the same seed but no roster log, so that its unlocks do not mix
  // with the main player's. It is played only if CheckHeroes calls it.
  const auto neverImproved = [seed](int first) {
    Campaigner player(seed, false, nullptr, false);
    player.Play(first);
    return player.LevelsWon();
  };
  // A run of fewer than kChapterCount chapters counts as checked without calling CheckHeroes.
  const bool checked = chapters < kChapterCount || CheckHeroes({seed, neverImproved, checksOnly ? nullptr : &roster});
  return won && checked ? 0 : 1;
}

}  // namespace
}  // namespace ember::campaign

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::campaign::kUsage, ember::campaign::PlayCampaign);
}
