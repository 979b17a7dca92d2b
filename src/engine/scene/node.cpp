/*
 * Keeps the tree's ownership, layout and activity in step. Each change of activity goes through
 * RefreshActivity, which first updates the flags of the subtree and then lets the components run
 * their hooks. Adopt and Detach move ownership between parents, and SetParent, Create and
 * DestroyNow build on them. Positions are worked out from the parent on demand, so nothing needs
 * updating when a parent moves or changes size.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace ember {
namespace {

struct LayerNames {
  std::vector<std::string> names;
};

}  // namespace

LayerMask Layer(std::string_view name) {
  auto& names = RunState<LayerNames>().names;
  const auto index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  // Checked before a new name is added, so the shift below stays within the mask. The first three
  // names get 1, 2 and 4.
  if (index >= std::numeric_limits<LayerMask>::digits)
    throw ContentError(fmt::format("no room for the layer '{}'", name));
  if (index == names.size()) names.emplace_back(name);
  return 1u << index;
}

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
  EndLife();
  for (const auto& component : components) component->EndLife();
}

Node& Node::Create(std::string name, Node* parent) {
  return (parent ? *parent : Scenes::I().SceneRoot()).Adopt(std::make_unique<Node>(std::move(name)));
}

void Node::Destroy() { Scenes::I().doomed.emplace_back(this); }

void Node::DestroyNow() {
  if (dying || !IsAlive()) return;
  dying = true;
  // With dying set, this puts the whole subtree to sleep, so OnDeactivate runs before OnDestroy.
  RefreshActivity();

  std::vector<Component*> created;
  Visit([&](Node& node) {
    node.dying = true;
    // Components that never had OnCreate have serial 0 and get no OnDestroy. They are gathered
    // first because hooks may change the tree, which a visitor must not.
    for (const auto& component : node.components)
      if (std::exchange(component->serial, 0) != 0) created.push_back(component.get());
  });
  for (Component* component : created) Guarded([&] { component->OnDestroy(); });

  // Lives end after the last OnDestroy, so those hooks can still reach their relatives.
  Visit([](Node& node) {
    node.EndLife();
    for (const auto& component : node.components) component->EndLife();
  });
  // The graveyard takes over ownership, which keeps plain pointers valid for now. A node without a
  // parent stays with its owner.
  if (parent) Scenes::I().graveyard.push_back(Detach());
}

void Node::DestroyChildren() {
  std::vector<Node*> all;
  // Copied first, since DestroyNow takes each child out of the list.
  for (const auto& child : children) all.push_back(child.get());
  for (Node* child : all) child->DestroyNow();
}

Vec2 Node::Size() const {
  if (anchorMin == anchorMax || !parent) return size;
  // With a parent 200 wide, anchors at 0.25 and 0.75 and a size of -20, the width is 200 * 0.5 -
  // 20 = 80.
  return parent->Size() * (anchorMax - anchorMin) + size;
}

Rect Node::LocalRect() const {
  const Vec2 extent = Size();
  return {-pivot * extent, (Vec2{1} - pivot) * extent};
}

Vec2 Node::AnchorPoint() const {
  if (!parent) return Vec2{0};
  // Measured from the parent's pivot: with both anchors at 1 and the parent's pivot at 0.5, the
  // fraction is 0.5, or 100 in a parent 200 wide.
  const Vec2 fraction = anchorMin + (anchorMax - anchorMin) * pivot - parent->pivot;
  return fraction == Vec2{0} ? fraction : fraction * parent->Size();
}

Vec2 Node::LocalPosition() const { return AnchorPoint() + position; }

void Node::SetLocalPosition(Vec2 local) { position = local - AnchorPoint(); }

Vec2 Node::WorldPosition() const {
  Vec2 point = LocalPosition();
  for (const Node* above = parent; above; above = above->parent) point = above->LocalTransform().Point(point);
  return point;
}

void Node::SetWorldPosition(Vec2 world) {
  SetLocalPosition(parent ? parent->WorldTransform().Inverse().Point(world) : world);
}

Affine Node::WorldTransform() const { return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform(); }

bool Node::IsInCanvas() const { return GetInParents<Canvas>() != nullptr; }

void Node::SetActive(bool on) {
  if (activeSelf == on) return;
  activeSelf = on;
  RefreshActivity();
}

// The whole subtree changes state before any hook runs, so a hook finds its relatives as they will be.
void Node::RefreshActivity() {
  std::vector<Component*> changed;
  // Without a parent a node counts as inactive, so a tree that is built apart runs no hooks until
  // it is adopted.
  SpreadActivity(parent && parent->active, changed);
  for (Component* component : changed) component->RefreshActivity();
}

void Node::SpreadActivity(bool parentActive, std::vector<Component*>& changed) {
  const bool now = parentActive && activeSelf && !dying;
  // If this node's state stays the same, so does that of everything below it, and the walk can
  // stop here.
  if (now == active) return;
  active = now;
  for (const auto& component : components) changed.push_back(component.get());
  for (const auto& child : children) child->SpreadActivity(now, changed);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  adopted.RefreshActivity();
  return adopted;
}

// Leaves the active flag alone. Adopt compares it with the new parent's state, so a move between
// two active parents runs no hooks.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  return self;
}

void Node::SetParent(Node* newParent) {
  if (!newParent) newParent = &Scenes::I().SceneRoot();
  if (newParent == parent || dying) return;
  // Must come before Detach, or the node would end up owning itself through its own descendant.
  if (newParent->IsWithin(*this)) throw std::logic_error(fmt::format("{} cannot move under itself", Path()));
  newParent->Adopt(Detach());
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto place =
      std::find_if(siblings.begin(), siblings.end(), [&](const auto& node) { return node.get() == this; });
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
  if (from < to) {
    // Moving B to index 2 in A B C D rotates the range B C into C B and gives A C B D; the others
    // keep their order.
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view childPath) const {
  const std::size_t slash = childPath.find('/');
  for (const auto& child : children) {
    if (child->name != childPath.substr(0, slash)) continue;
    // The first child of that name decides; a later sibling with the same name is not tried.
    return slash == std::string_view::npos ? child.get() : child->Find(childPath.substr(slash + 1));
  }
  return nullptr;
}

Node* Node::FindDeep(std::string_view wanted) const {
  for (const auto& child : children) {
    if (child->name == wanted) return child.get();
    if (Node* found = child->FindDeep(wanted)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

// The topmost node is left out of the path, unless it is the node asked.
std::string Node::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Set before the refresh, which reads it. On an active node OnCreate and OnActivate run before
  // Attach returns.
  attached.ownNode = this;
  attached.RefreshActivity();
  return attached;
}

}  // namespace ember
