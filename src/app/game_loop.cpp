/*
 * Passes the time between calls on to the engine and draws when that has moved the frame count on,
 * so a host may call Frame more often than the game steps.
 */
#include "app/game_loop.h"

#include <cstdint>

#include "app/component_types.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace ember {

GameLoop::GameLoop(platform::Host& host) : engine(host, DescribeGame()) { Scenes::I().LoadNow(0); }

bool GameLoop::Frame(double now) {
  const std::int64_t before = Time::Frame();
  // The first call has no earlier time to measure from and counts as one kStep.
  engine.Advance(now - lastFrame.value_or(now - Time::kStep));
  lastFrame = now;
  if (IsOver() || Application::IsPaused() || Time::Frame() == before) return false;
  Guarded([this] { renderer.Draw(); });
  return true;
}

void GameLoop::StepNow() {
  if (!IsOver()) engine.Step();
}

}  // namespace ember
