// Measures the game's speed and memory, each figure against its bound: whole fights played by the reference player,
// undrawn and drawn, the menus, and the desktop program in a window.
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "bench/allocations.h"
#include "bench/drawing.h"
#include "bench/fights.h"
#include "bench/memory.h"
#include "bench/report.h"
#include "bench/steps.h"
#include "bench/window_run.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/base/time.h"
#include "platform/native/command_line.h"

namespace ember::bench {
namespace {

// Bench reads the flags that are described here, so the two have to change together.
constexpr std::string_view kUsage =
    "usage: ./dev bench [--window | --drawing]\n"
    "Plays fights on each stage and walks the menus: undrawn for their speed, allocations and longest step, drawn at\n"
    "1280x720 for what their frames cost, and the desktop program in a window for its memory and loading. Prints each\n"
    "figure as `name: value`, and fails when one misses its bound. SDL_VIDEODRIVER picks the window's display.\n"
    "  --window   only the run in a window: its loading and its peak memory\n"
    "  --drawing  only the figures of drawing: the draw calls, the fill and what frames cost\n";
constexpr double kBootScreenSeconds = 3;  // The least that the boot screen shows.

void MeasureWindow(Report& report) {
  const WindowFigures window = PlayInWindow();
  // Loading should fit within the time that the boot screen shows anyway.
  report.AtMost("loading_seconds", window.loadingSeconds, kBootScreenSeconds, 2);
  report.AtMost("peak_rss_mb", window.peakMegabytes, 180);
}

// Compares the game's own clock with the real one over whole fights. Only Fight() lies between the
// readings, so booting and the check for errors cost nothing here. If the six fights last 360 game
// seconds together, they may take at most 0.72 real ones to reach 500.
void MeasureSpeed(Report& report) {
  double played = 0;
  std::chrono::duration<double> spent{0};
  for (int stage = 1; stage <= kStages; ++stage) {
    Driver game;
    StartOnStage(game, stage);
    const double from = Time::UnscaledNow();
    const auto start = std::chrono::steady_clock::now();
    ReferencePlayer(game).Fight();
    spent += std::chrono::steady_clock::now() - start;
    played += Time::UnscaledNow() - from;
    game.ExpectNoErrors();
  }
  report.Note("fight_seconds_mean", played / kStages);
  report.AtLeast("fight_speed_x_realtime", played / spent.count(), 500);
}

void MeasureSteps(Report& report) {
  const LongestSteps longest = LongestStepSeconds();
  report.Note("fight_worst_step_ms", longest.fight * 1000, 1);
  report.Note("menu_worst_step_ms", longest.menu * 1000, 1);
  // The longest step against the game time that one step advances. At 1 the game only just keeps
  // up, so the bound allows no step that takes longer than it plays.
  report.AtMost("worst_frame_x_budget", std::max(longest.fight, longest.menu) / Time::kStep, 1, 2);
}

int Bench(platform::CommandLine& line) {
  const bool windowOnly = line.Flag("--window");
  const bool onlyDrawing = line.Flag("--drawing");
  line.Words(0, 0);
  Report report;
  // Tested before the window is opened, so --drawing wins when both flags are given.
  if (onlyDrawing) {
    MeasureDrawing(report);
    return report.AllMet() ? 0 : 1;
  }
  MeasureWindow(report);  // First, in a process that has done nothing else yet.
  // The exit code is 1 when a figure misses its bound, here as at the other returns, so a script
  // can rely on it.
  if (windowOnly) return report.AllMet() ? 0 : 1;
  MeasureSpeed(report);
  MeasureDrawing(report);
  // With a bound of 0, a single allocation in all the counted steps is a miss.
  report.AtMost("idle_frame_allocations", static_cast<double>(IdleFightAllocations()), 0);
  MeasureSteps(report);
  report.AtMost("rss_growth_mb", GrowthOverFights(), 2, 1);
  return report.AllMet() ? 0 : 1;
}

}  // namespace
}  // namespace ember::bench

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::bench::kUsage, ember::bench::Bench);
}
