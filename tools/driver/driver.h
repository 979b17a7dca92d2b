// Runs the real game on the headless host, as fast as it can, and acts as a player does. There is a method for each
// verb of the play scripts (docs/testing.md). What fails throws a DriverError that says what was on screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "platform/headless/headless_host.h"

namespace ember {

class Renderer;
class TouchTarget;

class DriverError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Driver {
 public:
  using PrefValue = std::variant<int, std::string>;

  static constexpr float kPatience = 120;  // Game seconds.

  Driver();
  virtual ~Driver();

  platform::HeadlessHost host;
  std::vector<std::string> errors;              // What the game has logged as errors.
  std::function<void()> beforeStep, afterStep;  // Around each step of the engine.

  // How adverts and purchases go from here on: Step taps through each as it comes up, unless it is left to the caller.
  enum class AdvertPlan { Watch, Skip, None, ByHand };
  enum class StorePlan { Accept, Cancel, Down, ByHand };
  void Adverts(AdvertPlan plan);
  void Store(StorePlan plan);

  void Launch();
  void Boot();  // Launches, and runs until the boot scene has given way to the next.
  // Boots past the tutorial to a main menu that has only a currency bar, and so opens and starts nothing by itself.
  void BootToBareMenu();
  void BootToMenu();  // The real one, with the day's gift taken and the first sale offer behind it.
  void LaunchWithoutScene();
  void Quit();
  void Kill();
  bool IsRunning() const { return engine != nullptr; }

  void Step(int frames = 1);  // Stops early if the game quits.
  void Wait(float seconds);
  void Until(std::string_view name);
  void Until(std::string_view what, const std::function<bool()>& holds, float seconds = kPatience);
  // Moves the device clock on. A running game takes it as a suspension.
  void Clock(double seconds);

  // These two scroll a list to reach the control, and give one that is still coming in a moment to arrive.
  void Tap(std::string_view name, int index = 0) { Hold(name, 0, index); }
  void Hold(std::string_view name, float seconds, int index = 0);
  void TapAt(Vec2 point);  // Canvas units.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
  void Back() { Press(platform::Key::Back); }
  void Home();  // Closes what is open and walks back to the main menu.
  void Press(platform::Key key);
  // These two only queue an event for the next step.
  void Send(const platform::InputEvent& event) { host.events.push_back(event); }
  void SendTouch(platform::InputEvent::Kind kind, Vec2 point, int finger = 0);

  bool IsShown(std::string_view name);
  static bool CanTap(std::string_view name);  // The front-most such control is on screen, uncovered and usable.
  std::string TextOf(std::string_view name);
  void ExpectShown(std::string_view name);
  void ExpectHidden(std::string_view name);
  void ExpectText(std::string_view name, std::string_view text);
  void ExpectNoErrors();

  void SetPref(std::string_view key, const PrefValue& value);  // While the game is not running.
  void ExpectPref(std::string_view key, const PrefValue& value);
  void ExpectSave(std::string_view member, const PrefValue& value);  // Of the stored record; a flag is 1 or 0.

  // Shows a template alone: in a canvas, or, given half the view's height in world units, before a camera.
  Node& Show(std::string_view templatePath, float orthographicSize = 0);

  const Renderer& Draw();  // Nothing is drawn unless this or Shot is called.
  void Shot(const std::filesystem::path& png);

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void RequireRunning() const;
  void StockProviders() const;
  void AnswerOverlay();
  TouchTarget& Reach(std::string_view name, int index);
  void Touch(Vec2 point, float seconds);

  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<Engine> engine;
  std::int64_t steps = 0;
  AdvertPlan advertPlan = AdvertPlan::Watch;
  StorePlan storePlan = StorePlan::Accept;
  bool answering = false;
};

}  // namespace ember
