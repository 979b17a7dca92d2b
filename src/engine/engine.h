// One run of a game on a host: it owns the run's state and steps the frame. Destroying it without Quit is a kill: no
// hook runs and nothing more is stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/run.h"

namespace ember {

class ComponentRegistry;

class Engine {
 public:
  struct Game {
    void (*registerComponents)(ComponentRegistry&) = nullptr;
    std::vector<std::string> scenes;  // Template paths, by index.
  };

  // Loads no scene yet.
  Engine(platform::Host& host, const Game& game, LogSink log = {});
  ~Engine();

  // Runs the steps that `realSeconds` are worth, a bounded number; the rest counts as a suspension.
  void Advance(double realSeconds);
  void Step();
  // Time that passed without steps. The next step's unscaled delta includes it.
  void AddLostTime(double seconds) { lostTime += seconds; }

  // Ends the run in order: OnQuit, OnDeactivate and OnDestroy everywhere, then a last commit.
  void Quit();
  bool IsOver() const { return over; }

 private:
  void ReadEvents();
  void EndFrame();

  Run run;
  double owed = 0, lostTime = 0;
  bool over = false;
};

// The application as the game sees it.
class Application {
 public:
  static bool HasFocus();
  static bool IsPaused() { return RunState<Application>().paused; }
  static bool IsQuitting() { return RunState<Application>().quitting; }
  static void RequestQuit() { RunState<Application>().quitRequested = true; }  // At the end of the frame.
  // Something drawn over the game, such as an advert, takes the focus and gives it back. Game time stands still
  // meanwhile, so that no fight goes on behind it.
  static bool IsCovered() { return RunState<Application>().covered; }
  static void SetCovered(bool covered);

 private:
  friend class Engine;
  bool focused = true, covered = false, toldFocus = true, paused = false, quitRequested = false, quitting = false;
};

}  // namespace ember
