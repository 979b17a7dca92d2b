// Reuses instances of templates for effects and projectiles. The instances live under the pool's node, and go with it.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Template;

class Pool final : public Component {
 public:
  // The active pool on a node of that name; one is made in the scene when there is none.
  static Pool& Named(std::string_view name);
  // The pool that `instance` came from, or null.
  static Pool* Of(const Node& instance);

  // Makes sure that at least `count` instances exist.
  void Preload(const Template& source, int count);
  // An active instance at `world`, turned and scaled as its template says.
  Node& Spawn(const Template& source, Vec2 world = Vec2{0});
  // Does nothing for an instance that is not out. A delayed return lapses when the instance comes back earlier.
  void Despawn(Node& instance);
  void Despawn(Node& instance, float delay);
  bool IsSpawned(const Node& instance) const;

 private:
  class Member;

  Node& Make(const Template& source);

  std::unordered_map<const Template*, std::vector<Ref<Member>>> members;
};

}  // namespace ember
