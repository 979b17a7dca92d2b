// Measures whole fights, played by the reference player: how fast they run undrawn, and what their frames cost to draw.
#include <algorithm>
#include <chrono>

#include <fmt/core.h>

#include "driver/driver.h"
#include "driver/fight_setup.h"
#include "driver/reference_player.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

constexpr std::string_view kUsage =
    "usage: ./dev bench\nPlays a fight on each stage, once for its speed and once drawing every frame.\n";
constexpr int kStages = 6;
constexpr int kDrawCallBudget = 20;
constexpr float kLayerBudget = 5;

// Every second one is a team fight, and all have their ultra.
void StartOnStage(Driver& game, int stage) {
  if (stage > 1) UseStage(game, stage);
  StartFight(game, {.mode = stage % 2 == 0 ? GameMode::MODE_3VS3 : GameMode::VERSUS,
                    .heroes = {stage - 1, stage + 3, stage + 7},
                    .opponents = {4 * stage, 4 * stage + 10, 4 * stage + 20},
                    .level = 4,
                    .heroLevel = 9,
                    .aiLevel = 2});
}

void MeasureSpeed() {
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
  fmt::print("fight_seconds_mean: {:.0f}\n", played / kStages);
  fmt::print("fight_speed_x_realtime: {:.0f}\n", played / spent.count());
}

// The figures do not depend on the number of pixels, so a small screen saves time.
bool MeasureDrawing() {
  Renderer::Stats most;
  float mostLayers = 0, allLayers = 0;
  int frames = 0;
  for (int stage = 1; stage <= kStages; ++stage) {
    Driver game;
    game.host.screen = {160, 90};
    StartOnStage(game, stage);
    game.beforeStep = [&] {
      const Renderer::Stats& frame = game.Draw().LastFrame();
      most.drawCalls = std::max(most.drawCalls, frame.drawCalls);
      most.triangles = std::max(most.triangles, frame.triangles);
      most.pageMegabytes = std::max(most.pageMegabytes, frame.pageMegabytes);
      mostLayers = std::max(mostLayers, frame.blendedLayers + frame.opaqueLayers);
      allLayers += frame.blendedLayers + frame.opaqueLayers;
      ++frames;
    };
    ReferencePlayer(game).Fight();
  }
  const float meanLayers = allLayers / static_cast<float>(frames);
  fmt::print("fight_draw_calls_max: {}\nfight_triangles_max: {}\n", most.drawCalls, most.triangles);
  fmt::print("fight_fill_layers_mean: {:.1f}\nfight_fill_layers_max: {:.1f}\n", meanLayers, mostLayers);
  fmt::print("fight_texture_megabytes_max: {:.0f}\n", most.pageMegabytes);
  return most.drawCalls <= kDrawCallBudget && meanLayers <= kLayerBudget;
}

int Bench(platform::CommandLine& line) {
  line.Words(0, 0);
  MeasureSpeed();
  if (MeasureDrawing()) return 0;
  fmt::print(stderr, "A fight may take {} draw calls, and {} layers of fill on average.\n", kDrawCallBudget,
             kLayerBudget);
  return 1;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) { return ember::platform::CommandLine::Main(argc, argv, ember::kUsage, ember::Bench); }
