/*
 * Answers what is on the screen and what a finger could reach there, from the scene tree, the draw
 * list and the input's own hit test. Names are matched in one place, IsCalled, and controls are
 * put in order in another, TargetsByScreen. Nothing is cached: each call looks at the game as it
 * stands, so the pointers it returns should be used before the game moves on.
 */
#include "driver/sight.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/screen.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace ember::sight {
namespace {

constexpr float kFaintest = 0.01f;

bool IsCalled(const Node& node, std::string_view name) {
  if (node.name == name) return true;
  for (const auto& component : node.Components())
    if (component->TypeName() == name) return true;
  const auto* button = node.Get<Button>();
  if (!button) return false;
  const std::string_view handler = button->HandlerName();
  // A handler OnToggle(1) answers to its full text and to OnToggle. Without a bracket, find gives
  // npos and the whole handler is compared.
  return handler == name || handler.substr(0, handler.find('(')) == name;
}

// Back to front.
std::vector<TouchTarget*> Targets() {
  std::vector<TouchTarget*> targets;
  DrawList list;
  for (const DrawList::Entry& entry : list.Collect())
    if (entry.target) targets.push_back(entry.target);
  return targets;
}

// A screen ends where another canvas or a blocker as wide as the display begins.
std::vector<TouchTarget*> TargetsByScreen() {
  // Each target goes in behind those of its own screen but before all earlier screens. With a and
  // b on one canvas and c and d on a later one, the list grows as a, ab, cab, cdab.
  std::vector<TouchTarget*> ordered;
  std::ptrdiff_t inScreen = 0;
  const Canvas* canvas = nullptr;
  for (TouchTarget* target : Targets()) {
    const Canvas* own = target->GetNode().GetInParents<Canvas>();
    // A shielding blocker opens the new screen itself, so it comes first in it, ahead of the
    // dialog's controls on the same canvas.
    if (own != canvas || Shields(*target)) inScreen = 0;
    canvas = own;
    ordered.insert(ordered.begin() + inScreen++, target);
  }
  return ordered;
}

}  // namespace

Rect WholeScreen() { return Rect::Around({0, 0}, Screen::CanvasSize()); }

bool Shields(const TouchTarget& target) {
  // One unit of slack, so that a blocker a fraction narrower than the canvas still counts.
  return dynamic_cast<const Blocker*>(&target) && target.TouchArea().Size().x >= Screen::CanvasSize().x - 1;
}

bool IsShown(const Node& node) {
  if (!node.IsActive()) return false;
  float alpha = 1;
  // Fading multiplies down the tree: 0.1 inside a parent at 0.05 gives 0.005, which is below
  // kFaintest. A scale of 0 on either axis, anywhere above, hides the node as well.
  for (const Node* above = &node; above; above = above->Parent())
    alpha *= above->scale.x == 0 || above->scale.y == 0 ? 0 : above->alpha;
  // The bounds are in canvas units, so a node outside a canvas is not held against them.
  return alpha > kFaintest && (!node.IsInCanvas() || node.WorldRect().Overlaps(WholeScreen()));
}

std::vector<Node*> ShownNodes(std::string_view name) {
  std::vector<Node*> nodes;
  Scenes::I().Root().Visit([&](Node& node) {
    // Inserting at the front turns the order of the visit around.
    if (node.IsActive() && IsCalled(node, name) && IsShown(node)) nodes.insert(nodes.begin(), &node);
  });
  return nodes;
}

bool IsReachable(const TouchTarget& target) {
  const Vec2 centre = target.TouchArea().Centre();
  // The hit test must return this very target. One whose centre is covered by another, even by its
  // own child, is not reachable.
  return WholeScreen().Contains(centre) && Input::I().TargetAt(centre) == &target;
}

bool IsUsable(const TouchTarget& target) {
  const auto* button = dynamic_cast<const Button*>(&target);
  return !button || button->interactable;
}

bool TakesInput(Node& node) {
  bool hasControls = false;
  for (const TouchTarget* target : node.GetAllInChildren<TouchTarget>()) {
    // Inactive controls are skipped before hasControls is set, so a node whose controls are all
    // inactive counts as having none and gives true.
    if (!target->IsControl() || !target->IsActive()) continue;
    if (IsUsable(*target) && IsReachable(*target)) return true;
    hasControls = true;
  }
  return !hasControls;
}

std::vector<TouchTarget*> Controls(std::string_view name) {
  const std::vector<TouchTarget*> targets = TargetsByScreen();
  std::vector<TouchTarget*> controls;
  for (TouchTarget* target : targets)
    if (IsCalled(target->GetNode(), name)) controls.push_back(target);
  if (!controls.empty()) return controls;

  // An item that is no control itself is tapped on the first control in it.
  const Node* lastItem = nullptr;
  for (TouchTarget* target : targets) {
    const Node* item = &target->GetNode();
    while (item && !IsCalled(*item, name)) item = item->Parent();
    // An item is remembered only once a control of it is taken, so a plain target that comes first
    // does not use it up. Only the last item is remembered, which relies on an item's targets
    // lying side by side in the list.
    if (!item || item == lastItem || !target->IsControl()) continue;
    controls.push_back(target);
    lastItem = item;
  }
  return controls;
}

std::vector<TouchTarget*> ReachableControls() {
  std::vector<TouchTarget*> controls = TargetsByScreen();
  // Filters after ordering, since the blockers that part the screens are needed for the order.
  std::erase_if(controls, [](const TouchTarget* target) { return !target->IsControl() || !IsReachable(*target); });
  return controls;
}

std::string Describe() {
  std::vector<std::string> controls, texts;
  for (const TouchTarget* control : ReachableControls()) {
    const auto* button = dynamic_cast<const Button*>(control);
    controls.push_back(control->GetNode().name);
    if (button && !button->HandlerName().empty()) controls.back() += ":" + button->HandlerName();
  }
  for (const Text* text : Scenes::I().Root().GetAllInChildren<Text>())
    if (!text->GetText().empty() && IsShown(text->GetNode())) texts.push_back("'" + text->GetText() + "'");
  // The canvas has its origin in the middle of the screen, as WholeScreen shows.
  const TouchTarget* middle = Input::I().TargetAt({0, 0});
  return fmt::format("  scene: {}\n  in the middle: {}\n  controls: {}\n  texts: {}", Scenes::I().Current(),
                     middle ? middle->GetNode().Path() : "nothing", fmt::join(controls, " "), fmt::join(texts, " "));
}

}  // namespace ember::sight
