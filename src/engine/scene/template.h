// A node tree as data, with its includes, parameters and styles resolved (docs/templates.md). Resources owns it for the
// run. Building one throws a ContentError that names the file and the item.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

struct Element {
  std::string tag;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<Element> children;
  std::string where;  // "file:line", for errors.
};

class Template {
 public:
  Template(std::string path, Element root) : path(std::move(path)), root(std::move(root)) {}

  const std::string& Path() const { return path; }
  std::string_view Name() const;  // The last part of the path.

  // A bound tree that is in no scene and has not woken.
  std::unique_ptr<Node> Build() const;

 private:
  std::string path;
  Element root;
};

// A new instance, last under `parent` or at the top of the scene.
Node& Instantiate(const Template& source, Node* parent = nullptr);
Node& Instantiate(std::string_view path, Node* parent = nullptr);
// The same, but switched off, so that nothing in it wakes yet.
Node& InstantiateInactive(const Template& source, Node* parent = nullptr);

[[noreturn]] void ThrowMissingComponent(const Node& instance);

// A new instance, by the component on its root.
template <class T, class Source>
T& Instantiate(const Source& source, Node* parent = nullptr) {
  Node& instance = Instantiate(source, parent);
  T* component = instance.Get<T>();
  if (!component) ThrowMissingComponent(instance);
  return *component;
}

}  // namespace ember
