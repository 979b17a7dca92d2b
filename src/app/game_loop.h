// The game running in real time on a host whose graphics context is current.
#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace ember {

class GameLoop final {
 public:
  explicit GameLoop(platform::Host& host);

  // Brings the game up to `now`, in seconds. Returns whether it drew a new picture.
  bool Frame(double now);
  // One step at once: lets the game hear of a pause, and store its progress, when no further frame is to be had.
  void StepNow();
  bool IsOver() const { return engine.IsOver(); }
  void RestoreContext() { renderer.RestoreContext(); }
  Picture ReadPicture() const { return renderer.ReadPicture(); }  // The picture last drawn, before it is presented.

 private:
  Renderer renderer;
  Engine engine;
  std::optional<double> lastFrame;
};

}  // namespace ember
