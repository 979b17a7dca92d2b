/*
 * Runs the engine on the headless host frame by frame and turns a player's acts into input events.
 * Waits, touches and key presses here all pass time through Step, which moves the host's clock,
 * runs the frame and drops the engine if the game is over. Code that goes on after a Step must
 * therefore expect `engine` to be null. The host, with its storage and clock, outlives each engine
 * and links one launch to the next. Problems end in Fail, which throws.
 */
#include "driver/driver.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "app/component_types.h"
#include "driver/sight.h"
#include "engine/base/screen.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/resources/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/carousel.h"
#include "engine/ui/input.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;

// Game seconds for which Reach keeps trying before it gives up.
constexpr float kArrivalSeconds = 3;

// Rounds to the nearest frame, so less than half a step gives 0; touches and drags raise that to
// 1.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Time::kStep)); }

std::string Quoted(const Driver::PrefValue& value) {
  if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
  return fmt::format("'{}'", std::get<std::string>(value));
}

// Scrolls the lists around a node, as far as a finger could get at them.
void ScrollTowards(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    auto* list = above->Get<ScrollList>();
    const TouchTarget* front = list ? Input::I().TargetAt(list->TouchArea().Centre()) : nullptr;
    // What takes a touch at the list's centre must lie within the list. If something else covers
    // it, a finger could not drag it, so it is left alone and the search goes on outwards.
    if (!front || !front->GetNode().IsWithin(*above)) continue;
    if (auto* carousel = dynamic_cast<Carousel*>(list)) {
      for (int i = 0; i < carousel->Count(); ++i)
        if (i != carousel->Selected() && node.IsWithin(*carousel->Item(i))) carousel->ScrollTo(i);
    } else {
      list->Reveal(node);
    }
  }
}

}  // namespace

// Both are defined here because the header only declares Renderer, and a unique_ptr needs the
// complete type to destroy it.
Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Launch() {
  LaunchWithoutScene();
  Scenes::I().LoadNow(0);
  StockProviders();
}

void Driver::Boot() {
  Launch();
  // Launch loads scene 0, so a higher number means that the boot scene has been left.
  Until("the end of the boot scene", [] { return Scenes::I().Current() > 0; });
}

void Driver::LaunchWithoutScene() {
  if (engine) Fail("the game is running already");
  // Input still queued for the last engine must not reach the new one. `errors` is not cleared, so
  // it gathers across launches.
  host.events.clear();
  steps = 0;  // So that two launches from one state see the same milliseconds.
  engine = std::make_unique<Engine>(host, DescribeGame(), [this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
}

void Driver::Quit() {
  RequireRunning();
  engine->Quit();
  engine.reset();
}

// Unlike Quit, gives the game no call of the engine's Quit before the engine is destroyed.
void Driver::Kill() {
  RequireRunning();
  engine.reset();
}

// The hooks run around the step in which the game ends, too; only then is the engine dropped,
// which also ends the loop.
void Driver::Step(int frames) {
  RequireRunning();
  for (int i = 0; i < frames && engine; ++i) {
    if (beforeStep) beforeStep();
    // Steps 1 and 2 add 17 ms each and step 3 adds 16. A flat 17 would gain 1 ms on every three
    // steps.
    host.time.unixMilliseconds += ++steps % 3 == 0 ? 16 : 17;  // Three steps are 50 ms.
    engine->Step();
    if (afterStep) afterStep();
    if (engine->IsOver()) engine.reset();
    // A phone that is put away answers nothing.
    if (engine && Application::IsCovered() && !Application::IsPaused()) AnswerOverlay();
  }
}

void Driver::Wait(float seconds) { Step(FramesIn(seconds)); }

// Being shown is not enough: at least one node of that name must also take input.
void Driver::Until(std::string_view name) {
  Until(name, [name] {
    const std::vector<Node*> nodes = sight::ShownNodes(name);
    return std::any_of(nodes.begin(), nodes.end(), [](Node* node) { return sight::TakesInput(*node); });
  });
}

// The condition is tested before any step, so one that holds already costs no frame, and 0 seconds
// means a single test.
void Driver::Until(std::string_view what, const std::function<bool()>& holds, float seconds) {
  for (int frame = 0;; ++frame) {
    RequireRunning();
    if (holds()) return;
    if (frame >= FramesIn(seconds)) Fail(fmt::format("waited {} s in vain for {}", seconds, what));
    Step();
  }
}

void Driver::Clock(double seconds) {
  host.time.unixMilliseconds += std::llround(seconds * 1000);
  if (!engine) return;
  // The clock may be set back, but lost time may not be negative: -60 takes 60,000 ms off the
  // clock and adds a lost time of 0.
  engine->AddLostTime(std::max(seconds, 0.0));
  Step();
}

// Looks the control up afresh on every frame, as a step may create, move or delete nodes. Each
// `continue` still passes through the Step in the loop's head.
TouchTarget& Driver::Reach(std::string_view name, int index) {
  for (int frame = 0;; ++frame, Step()) {
    RequireRunning();
    const bool lastTry = frame >= FramesIn(kArrivalSeconds);
    const std::vector<TouchTarget*> controls = sight::Controls(name);
    if (index < 0 || index >= static_cast<int>(controls.size())) {
      if (lastTry) Fail(fmt::format("there are {} controls called {}, so no number {}", controls.size(), name, index));
      continue;
    }
    TouchTarget& control = *controls[index];
    if (sight::IsReachable(control)) {
      // An unusable control gets until the last try to become usable. After that it is returned
      // all the same, so the touch lands on it as a player's would.
      if (lastTry || sight::IsUsable(control)) return control;
    } else if (lastTry) {
      const TouchTarget* front = Input::I().TargetAt(control.TouchArea().Centre());
      Fail(fmt::format("a touch on {} would go to {}", control.GetNode().Path(),
                       front && front != &control ? front->GetNode().Path() : "nothing"));
    } else {
      ScrollTowards(control.GetNode());
    }
  }
}

void Driver::Hold(std::string_view name, float seconds, int index) {
  Touch(Reach(name, index).TouchArea().Centre(), seconds);
}

void Driver::TapAt(Vec2 point) { Touch(point, 0); }

// Press and release are handled in separate steps, even for a hold of 0 seconds.
void Driver::Touch(Vec2 point, float seconds) {
  SendTouch(Kind::TouchDown, point);
  Step(std::max(1, FramesIn(seconds)));
  // The press itself may have ended the game, and SendTouch would then fail.
  if (!engine) return;
  SendTouch(Kind::TouchUp, point);
  Step();
}

// The first step handles the press before any move is queued. With 4 frames the moves go to 1/4,
// 1/2, 3/4 and the full way; one more step handles the last move and another the release, 6 in
// all.
void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  SendTouch(Kind::TouchDown, from);
  const int frames = std::max(1, FramesIn(seconds));
  for (int frame = 1; frame <= frames; ++frame) {
    Step();
    SendTouch(Kind::TouchMove, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Step();
  SendTouch(Kind::TouchUp, to);
  Step();
}

void Driver::Press(platform::Key key) {
  Send({.kind = Kind::KeyDown, .key = key});
  Step();
  if (!engine) return;
  Send({.kind = Kind::KeyUp, .key = key});
  Step();
}

void Driver::SendTouch(Kind kind, Vec2 point, int finger) {
  RequireRunning();
  // The host's events carry pixels, while the driver's points are in canvas units.
  const Vec2 pixel = Screen::CanvasToPixel(point);
  Send({.kind = kind, .finger = finger, .x = pixel.x, .y = pixel.y});
}

bool Driver::IsShown(std::string_view name) {
  RequireRunning();
  return !sight::ShownNodes(name).empty();
}

// Takes the first shown node of that name with a text in it or below it, and passes over those
// without.
std::string Driver::TextOf(std::string_view name) {
  RequireRunning();
  for (const Node* node : sight::ShownNodes(name))
    if (const Text* text = node->GetInChildren<Text>()) return text->GetText();
  Fail(fmt::format("no text called {} is shown", name));
}

void Driver::ExpectShown(std::string_view name) {
  if (!IsShown(name)) Fail(fmt::format("{} is not shown", name));
}

void Driver::ExpectHidden(std::string_view name) {
  if (IsShown(name)) Fail(fmt::format("{} is shown", name));
}

// Any shown node of that name may match. `first` serves only the message, but TextOf also fails
// here if there is no text at all.
void Driver::ExpectText(std::string_view name, std::string_view text) {
  const std::string first = TextOf(name);
  for (const Node* node : sight::ShownNodes(name))
    if (const Text* shown = node->GetInChildren<Text>(); shown && shown->GetText() == text) return;
  Fail(fmt::format("{} reads '{}', not '{}'", name, first, text));
}

void Driver::ExpectNoErrors() {
  if (errors.empty()) return;
  // Copied before the clearing destroys it. The list is emptied before Fail, so the message does
  // not repeat the error and the next check starts afresh.
  const std::string first = errors.front();
  errors.clear();
  Fail("error in the log: " + first);
}

void Driver::SetPref(std::string_view key, const PrefValue& value) {
  if (engine) Fail("a preference can only be stored while the game is not running");
  const Run run(host);
  if (const int* number = std::get_if<int>(&value)) {
    Prefs().SetInt(key, *number);
  } else {
    Prefs().SetString(key, std::get<std::string>(value));
  }
  Prefs().Commit();
}

void Driver::ExpectPref(std::string_view key, const PrefValue& value) {
  // A running engine provides the preferences; without one, a Run on the host does so until this
  // method returns.
  std::optional<Run> run;
  if (!engine) run.emplace(host);
  if (!Prefs().Has(key)) Fail(fmt::format("there is no preference {}", key));
  // Tells the type by reading with two different defaults: a stored 7 gives 7 both times, while a
  // string gives 0 and then 1.
  const bool isInt = Prefs().GetInt(key, 0) == Prefs().GetInt(key, 1);
  const PrefValue stored = isInt ? PrefValue(Prefs().GetInt(key)) : PrefValue(Prefs().GetString(key));
  // The variants must agree in type as well, so the number 1 does not equal the string '1'.
  if (stored != value) Fail(fmt::format("the preference {} is {}, not {}", key, Quoted(stored), Quoted(value)));
}

// Each call makes a new stage and leaves earlier ones standing.
Node& Driver::Show(std::string_view templatePath, float orthographicSize) {
  RequireRunning();
  Node& stage = Node::Create("Stage");
  if (orthographicSize > 0) {
    stage.Add<Camera>().orthographicSize = orthographicSize;
  } else {
    stage.size = Screen::CanvasSize();
    stage.Add<Canvas>();
  }
  Node& shown = Instantiate(templatePath, &stage);
  shown.SetActive(true);
  return shown;
}

const Renderer& Driver::Draw() {
  RequireRunning();
  host.PrepareToDraw();
  // Made at the first drawing, so a run without pictures never needs one, and kept when the engine
  // is replaced.
  if (!renderer) renderer = std::make_unique<Renderer>();
  renderer->Draw();
  // As a window's present does. Until then the rasteriser holds on to what the frames drew with, deleted or not.
  glFinish();
  return *renderer;
}

void Driver::Shot(const std::filesystem::path& png) {
  if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
  Draw().SavePicture(png);
}

void Driver::Fail(std::string_view problem) const {
  std::string message(problem);
  // The scene can only be described while an engine is there; the first logged error is added
  // either way.
  if (engine) message += "\n" + sight::Describe();
  if (!errors.empty()) message += "\n  first error in the log: " + errors.front();
  throw DriverError(message);
}

void Driver::RequireRunning() const {
  if (!engine) Fail("the game is not running");
}

}  // namespace ember
