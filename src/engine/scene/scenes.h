// The tree of the run: the nodes of the current scene, and the kept nodes that outlive scene loads.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/run.h"
#include "engine/scene/component.h"

namespace ember {

class Scenes {
 public:
  Scenes();
  static Scenes& I() { return RunState<Scenes>(); }

  // Raised with the scene's index once its nodes are awake.
  Event<int> onLoaded;

  void SetScenes(std::vector<std::string> templatePaths) { paths = std::move(templatePaths); }
  // Loads over the next frames, and then replaces the current scene. A scene that cannot be built is logged and leaves
  // the current one in place.
  void Load(int index);
  void LoadNow(int index);
  float Progress() const { return progress; }  // Of the last Load, from 0 to 1.
  int Current() const { return current; }
  double SecondsSinceLoad() const;

  Node& Root() { return root; }
  Node& SceneRoot() { return *scene; }
  // Lets the top-level node that holds `node` outlive scene loads.
  void Keep(Node& node);

  Node* FindByTag(std::string_view tag);  // Active nodes only.

  // The first T on an active node.
  template <class T>
  T* Find() {
    T* found = nullptr;
    root.Visit([&](Node& node) {
      if (!found && node.IsActive()) found = node.Get<T>();
    });
    return found;
  }

 private:
  friend class Engine;
  friend class Node;

  void StepLoading();
  std::unique_ptr<Node> Build(int index) const;
  void Enter(int index, std::unique_ptr<Node> built);
  void DestroyDoomed();
  void FreeDestroyed();
  void Unload();
  void Abandon();  // Frees every node without running a hook.

  std::vector<std::string> paths;
  Node root{"Root"};
  Node* kept;
  Node* scene;
  int current = -1;
  double loadedAt = 0;

  std::optional<int> loading;
  std::unique_ptr<Node> prepared;
  float progress = 1;

  std::vector<Ref<Node>> doomed;
  std::vector<std::unique_ptr<Node>> graveyard;
  bool replaced = false;  // The scene was, and its nodes are not yet freed.
};

}  // namespace ember
