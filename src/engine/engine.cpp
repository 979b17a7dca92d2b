/*
 * Turns real time into fixed steps and carries a run from launch to end. Advance collects the time
 * owed and spends it in calls of Step, which sets the clock, reads the host's events, runs scenes,
 * routines, tweens and frame hooks, and closes with EndFrame. Requests to quit wait as a flag in
 * Application until EndFrame acts on them, so the step under way is finished first.
 */
#include "engine/engine.h"

#include "engine/base/time.h"
#include "engine/resources/preferences.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/tween.h"
#include "engine/ui/input.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr int kMostStepsAtOnce = 5;
// A step may run this much early, so that a 60 Hz display with a jittery clock gets exactly one a frame.
constexpr double kStepSlack = 0.002;

// Collects before calling, because a hook may change the tree that is being visited. Each
// component is checked again just before its turn, as an earlier hook may have destroyed it or
// switched it off.
template <class Hook>
void TellActive(Hook hook) {
  std::vector<Ref<Component>> all;
  Scenes::I().Root().Visit([&](Node& node) {
    for (const auto& component : node.Components())
      if (component->IsActive()) all.emplace_back(component.get());
  });
  for (const auto& component : all)
    if (component && component->IsActive()) Guarded([&] { hook(*component); });
}

}  // namespace

Engine::Engine(platform::Host& host, const Game& game, LogSink log) : run(host) {
  SetLogSink(std::move(log));
  if (game.registerComponents) game.registerComponents(RunState<ComponentRegistry>());
  Scenes::I().SetScenes(game.scenes);
}

// Routines and nodes go first, while all that their destructors may touch is still there.
Engine::~Engine() {
  RunState<Application>().quitting = true;
  RunState<Scheduler>().Clear();
  Scenes::I().Abandon();
}

void Engine::Advance(double realSeconds) {
  // Events are still read while paused, or the Resume that ends the pause would never arrive.
  if (Application::IsPaused() && !over) {
    AddLostTime(realSeconds);
    ReadEvents();
    EndFrame();
    return;
  }
  owed += realSeconds;
  // After half a second, five steps (0.083 s) stay owed and the other 0.417 s go into the unscaled
  // delta of the next step.
  if (const double most = double{Time::kStep} * kMostStepsAtOnce; owed > most)
    AddLostTime(std::exchange(owed, most) - most);
  // With 0.015 s owed a step runs early and leaves about -0.0017 s, which the next frame makes up,
  // so the slack does not speed up the clock.
  for (; owed >= Time::kStep - kStepSlack && !over; owed -= Time::kStep) Step();
}

void Engine::Step() {
  if (over) return;
  auto& time = RunState<Time>();
  ++time.frame;
  // Fixed before events and game code run, so a change of scale or cover during this step shows in
  // the next one's delta.
  time.delta = Application::IsCovered() ? 0 : Time::kStep * time.scale;
  time.unscaledDelta = Time::kStep + static_cast<float>(std::exchange(lostTime, 0));
  time.now += time.delta;
  time.unscaledNow += time.unscaledDelta;

  auto& loop = RunState<FrameLoop>();
  auto& scheduler = RunState<Scheduler>();
  Input::I().BeginStep();
  ReadEvents();
  Scenes::I().StepLoading();
  loop.Frame();
  scheduler.Step();
  StepTweens();
  loop.Animate();
  loop.LateFrame();
  scheduler.EndFrame();
  EndFrame();
}

void Engine::EndFrame() {
  Scenes::I().DestroyDoomed();
  Scenes::I().FreeDestroyed();
  Prefs().Commit();
  if (RunState<Application>().quitRequested) Quit();
}

void Engine::ReadEvents() {
  using Kind = platform::InputEvent::Kind;
  auto& application = RunState<Application>();
  while (const auto event = run.Host().PollEvent()) {
    if (event->kind == Kind::FocusLost || event->kind == Kind::Pause) Input::I().ReleaseAll();
    if (event->kind == Kind::FocusLost || event->kind == Kind::FocusGained) {
      application.focused = event->kind == Kind::FocusGained;
    } else if (event->kind == Kind::Pause || event->kind == Kind::Resume) {
      const bool paused = event->kind == Kind::Pause;
      // Told at once for each real change, and a repeated Pause or Resume is ignored.
      if (std::exchange(application.paused, paused) != paused) TellActive([&](Component& c) { c.OnPause(paused); });
    } else if (event->kind == Kind::Quit) {
      Application::RequestQuit();
    } else {
      Guarded([&] { Input::I().Handle(*event); });
    }
  }
  // Compared only once the queue is empty, so focus lost and regained within one read is not
  // reported. This also picks up a change made through SetCovered.
  const bool focused = Application::HasFocus();
  if (std::exchange(application.toldFocus, focused) != focused) TellActive([&](Component& c) { c.OnFocus(focused); });
}

void Engine::Quit() {
  // The request flag stays set, and a hook may lead back here; only the first call gets through.
  if (std::exchange(over, true)) return;
  RunState<Application>().quitting = true;
  TellActive([](Component& component) { component.OnQuit(); });
  Scenes::I().Unload();
  RunState<Scheduler>().Clear();
  Scenes::I().FreeDestroyed();
  Prefs().Commit();
}

bool Application::HasFocus() {
  const auto& application = RunState<Application>();
  return application.focused && !application.covered;
}

void Application::SetCovered(bool covered) { RunState<Application>().covered = covered; }

}  // namespace ember
