// The component types that templates may name.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace ember {

class ComponentRegistry {
 public:
  ComponentRegistry();  // Starts with the engine's own types.

  template <class T>
  void Add(std::string name) {
    Add(std::move(name), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
  }

  bool Has(std::string_view name) const { return makers.find(name) != makers.end(); }
  bool IsBuiltIn(std::string_view name) const { return builtIn.find(name) != builtIn.end(); }
  std::unique_ptr<Component> Make(std::string_view name) const;  // Null for an unknown name.

 private:
  using Maker = std::unique_ptr<Component> (*)();

  void Add(std::string name, Maker maker);

  std::map<std::string, Maker, std::less<>> makers;
  std::set<std::string, std::less<>> builtIn;
};

}  // namespace ember
