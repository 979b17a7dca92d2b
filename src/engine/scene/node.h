// A node of the scene tree: a name, a place, a rectangle, and the components that give it behaviour. Its parent owns
// it; everything else holds a Ref. World nodes and interface nodes are the same thing: those below a Canvas are
// measured in canvas units from the middle of the screen, the others in world units.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace ember {

class Component;

using LayerMask = unsigned;
// The bit of a named physics layer.
LayerMask Layer(std::string_view name);

class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  // A new active node, last under `parent` or at the top of the scene.
  static Node& Create(std::string name, Node* parent = nullptr);
  void Destroy();     // At the end of the frame.
  void DestroyNow();  // Refs turn null at once; plain pointers hold until the end of the frame.
  void DestroyChildren();

  std::string name;
  std::string tag;
  LayerMask layer = 0;

  Vec2 position{0};  // Of the pivot, from the anchor.
  Vec2 scale{1};
  float rotation = 0;
  // The anchors are fractions of the parent's rectangle. Where they differ, the node stretches and `size` adds to it.
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 size{0};

  // These pass down to the children.
  float alpha = 1;
  bool grey = false;
  bool clips = false;        // Cuts the descendants off at this node's rectangle.
  std::optional<int> order;  // Sorting layer: higher is in front, and tree order breaks ties.

  Vec2 Size() const;
  Rect LocalRect() const;
  Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
  Vec2 LocalPosition() const;  // From the parent's pivot.
  void SetLocalPosition(Vec2 local);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  Affine LocalTransform() const { return Affine::From(LocalPosition(), rotation, scale); }
  Affine WorldTransform() const;
  Vec2 Right() const { return Normalized(WorldTransform().x); }  // Turned round by a negative x scale.
  void SetScale(float uniform) { scale = Vec2{uniform}; }
  bool IsInCanvas() const;

  bool ActiveSelf() const { return activeSelf; }
  bool IsActive() const { return active; }  // It and all its ancestors.
  void SetActive(bool on);

  Node* Parent() const { return parent; }
  void SetParent(Node* newParent);  // Keeps `position`, not the place in the world. Null is the top of the scene.
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  Node* Find(std::string_view childPath) const;   // Names of direct children, joined by '/'.
  Node* FindDeep(std::string_view wanted) const;  // The first descendant of that name, depth first.
  bool IsWithin(const Node& ancestor) const;      // True for the node itself too.
  std::string Path() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  T* Get() const {
    for (const auto& component : components)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }

  // These three look at the node itself first, and at inactive nodes too.
  template <class T>
  T* GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
  }

  template <class T>
  T* GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children)
      if (T* found = child->GetInChildren<T>()) return found;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    Visit([&](Node& node) {
      if (T* found = node.Get<T>()) all.push_back(found);
    });
    return all;
  }

  // Visits the node and its descendants in tree order. The visitor must not change the tree.
  template <class Visitor>
  void Visit(Visitor&& visit) {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
  }

  // Takes a tree that was built apart, and wakes it if this node is active.
  Node& Adopt(std::unique_ptr<Node> child);

 private:
  friend class Scenes;

  Vec2 AnchorPoint() const;
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(bool parentActive, std::vector<Component*>& changed);

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool activeSelf = true;
  bool active = false;
  bool dying = false;
};

}  // namespace ember
