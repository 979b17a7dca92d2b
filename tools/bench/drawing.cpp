#include "bench/drawing.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "bench/fights.h"
#include "driver/driver.h"
#include "driver/reference_player.h"
#include "engine/base/screen.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace ember::bench {
namespace {

constexpr platform::ScreenSize kSmall{160, 90}, kFull{1280, 720};  // The same canvas.
constexpr int kBusiest = 6;                                        // Frames of each fight or walk that are timed.
constexpr int kApart = 30;        // Steps between two of them, so that they are not all one moment.
constexpr int kRepeats = 9;       // Of each timing, for its median.
constexpr int kAddedLayers = 12;  // Drawn over a frame, to time one.

struct Busy {
  std::int64_t step;
  double cost;  // Milliseconds.
};

// The busiest frames, at least kApart steps from each other.
class BusiestFrames {
 public:
  void Offer(std::int64_t step, double cost) {
    for (Busy& frame : frames) {
      if (std::abs(frame.step - step) >= kApart) continue;
      if (cost > frame.cost) frame = {step, cost};
      return Sort();
    }
    frames.push_back({step, cost});
    Sort();
    if (frames.size() > kBusiest) frames.pop_back();
  }
  bool Has(std::int64_t step) const {
    return std::any_of(frames.begin(), frames.end(), [step](const Busy& frame) { return frame.step == step; });
  }

 private:
  void Sort() {
    std::sort(frames.begin(), frames.end(), [](const Busy& a, const Busy& b) { return a.cost > b.cost; });
  }
  std::vector<Busy> frames;
};

// Times frames on a renderer of its own, with and without layers over them, in turns, so that a machine that grows
// busier sways both alike.
class FrameTimer {
 public:
  explicit FrameTimer(Driver& game) : game(game) {
    game.host.PrepareToDraw();  // The renderer needs the context.
    renderer.emplace();
  }

  // What the present frame takes to draw: the lesser of two timings, as the first may load a page of the atlas.
  // Snapshots from key `newSnapshots` on were left in the last step, and each timing takes them, as the game's frame
  // does; the older ones that the frame shows were taken by the frames before it.
  double Quickly(std::uint64_t newSnapshots) {
    return std::min(Milliseconds(nullptr, newSnapshots), Milliseconds(nullptr, newSnapshots));
  }

  // The present frame's cost in layers. Each pair of timings gives a layer, so that a moment's delay sways one pair.
  // The frames before it may not have been drawn, so the older snapshots are taken once beforehand.
  double InLayers(std::uint64_t newSnapshots) {
    game.host.PrepareToDraw();
    renderer->Draw();
    std::vector<double> bare, layer;
    for (int i = 0; i < kRepeats; ++i) {
      bare.push_back(Milliseconds(nullptr, newSnapshots));
      layer.push_back((Milliseconds(&layers, newSnapshots) - bare.back()) / kAddedLayers);
    }
    return Median(bare) / Median(layer);
  }

 private:
  double Milliseconds(const Renderer::Overlay* overlay, std::uint64_t newSnapshots) {
    game.host.PrepareToDraw();
    renderer->ForgetSnapshotsFrom(newSnapshots);
    glFinish();
    const auto start = std::chrono::steady_clock::now();
    renderer->Draw(overlay);
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

  static double Median(std::vector<double> times) {
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    return times[times.size() / 2];
  }

  // Textured and half transparent, as most of a frame's layers are.
  static Renderer::Overlay Layers() {
    Picture texture{64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4)};
    for (std::size_t i = 0; i < texture.rgba.size(); ++i) texture.rgba[i] = i % 4 == 3 ? 128 : (i * 7) % 128;
    return {std::move(texture), [](Painter& painter, const Sprite& page) {
              const Rect screen = Rect::Around(Vec2{0}, Screen::CanvasSize());
              for (int i = 0; i < kAddedLayers; ++i)
                painter.DrawQuad(&page, CornersOf(screen, {Vec2{0, 1}, Vec2{1, 0}}, Color{}), false);
            }};
  }

  Driver& game;
  std::optional<Renderer> renderer;
  const Renderer::Overlay layers = Layers();
};

// Plays `play` twice, which gives the same frames, and returns the cost in layers of its costliest frame: the first
// time each frame is timed once, to find the busiest, and the second time those are timed with layers over them. Their
// area, triangles and draw calls do not foretell the cost well enough, as that depends on how the area is spread.
double CostliestBusyFrame(const std::function<void(Driver&)>& start, const std::function<void(Driver&)>& play) {
  BusiestFrames busiest;
  const auto timeEachStep =
      [&](const std::function<void(FrameTimer&, std::int64_t step, std::uint64_t snapshots)>& time) {
        Driver game;
        game.host.screen = kFull;
        start(game);
        FrameTimer timer(game);
        std::int64_t step = 0;
        std::uint64_t stepSnapshots = Painter::LastSnapshotKey() + 1;  // The first key that the coming step can give.
        game.beforeStep = [&] {
          time(timer, step++, stepSnapshots);
          stepSnapshots = Painter::LastSnapshotKey() + 1;
        };
        play(game);
      };
  timeEachStep([&](FrameTimer& timer, std::int64_t step, std::uint64_t snapshots) {
    busiest.Offer(step, timer.Quickly(snapshots));
  });
  double most = 0;
  timeEachStep([&](FrameTimer& timer, std::int64_t step, std::uint64_t snapshots) {
    if (busiest.Has(step)) most = std::max(most, timer.InLayers(snapshots));
  });
  return most;
}

}  // namespace

void MeasureDrawing(Report& report) {
  Renderer::Stats most;
  float mostLayers = 0, allLayers = 0;
  int frames = 0;
  for (int stage = 1; stage <= kStages; ++stage) {
    Driver game;
    game.host.screen = kSmall;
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
  report.AtMost("fight_draw_calls_max", most.drawCalls, 20);
  report.Note("fight_triangles_max", most.triangles);
  report.AtMost("fight_fill_layers_mean", allLayers / static_cast<float>(frames), 5, 1);
  report.Note("fight_fill_layers_max", mostLayers, 1);
  report.Note("fight_texture_megabytes_max", most.pageMegabytes);

  double fight = 0;
  for (int stage = 1; stage <= kStages; ++stage)
    fight = std::max(fight, CostliestBusyFrame([stage](Driver& game) { StartOnStage(game, stage); }, PlayOut));
  const double menu =
      CostliestBusyFrame([](Driver& game) { game.BootToMenu(); }, [](Driver& game) { WalkTheMenus(game); });
  report.Note("fight_frame_x_fill", fight, 1);
  report.Note("menu_frame_x_fill", menu, 1);
  report.AtMost("frame_cost_x_fill", std::max(fight, menu), 5, 1);
}

}  // namespace ember::bench
