// Component bases for managers, of which a run has one at a time.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/run.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace ember {

// The unqualified name of a class, cut out of the compiler's description of this function.
template <class T>
constexpr std::string_view NameOfType() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind(':') + 1);
}

// `T::I()` is the T of the loaded scenes. It goes with its scene, unless its node has a GlobalData.
template <class T>
class SceneSingleton : public Component {
 public:
  // Where there is none, one is made on a new node called "[@Type]".
  static T& I() {
    if (T* existing = Existing()) return *existing;
    Node& node = Node::Create("[@" + std::string(NameOfType<T>()) + "]");
    T& made = node.Add<T>();
    RunState<Cache>().instance = &made;
    return made;
  }

  // Null where there is none. For code that also runs while a scene is being unloaded.
  static T* Existing() {
    Ref<T>& instance = RunState<Cache>().instance;
    if (!instance) instance = Scenes::I().Find<T>();
    return instance;
  }

 private:
  struct Cache {
    Ref<T> instance;
  };
};

// `T::I()` is the first T that was created and still lives, or whichever was assigned to it. It is never searched for.
template <class T>
class ManualSceneSingleton : public Component {
 public:
  static Ref<T>& I() { return RunState<Slot>().instance; }

 protected:
  void OnCreate() override {
    if (!I()) I() = static_cast<T*>(this);
  }

 private:
  struct Slot {
    Ref<T> instance;
  };
};

// A component that reaches its node, which holds its place in the scene, as `transform()`.
class CachedBehaviour : public Component {
 public:
  Node& transform() const { return GetNode(); }
};

}  // namespace ember
