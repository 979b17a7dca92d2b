// Connects a component to its template. Whatever is missing or malformed throws a ContentError with file and line.
//
//   void PopupLife::Bind(Binder& fields) {
//     BaseDialog::Bind(fields);
//     fields.Value("price", price);                   // An attribute; absent keeps the member's default.
//     fields.Child("txtDesc", txtDesc);               // The descendant of that name, by node or by component.
//     fields.Children("imgStars", imgStars);          // All descendants of that name, in tree order.
//     fields.Handler("OnGem", [this] { OnGem(); });   // For onClick="OnGem" and clip events below this node.
//   }
//
// Descendants that lie under another game component are looked at only when there is no nearer match. An attribute with
// the field's name points it at a node of another name, anywhere in the template: txtDesc="txtInfo".
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/resources/parse.h"
#include "engine/scene/template.h"

namespace ember {

// The attributes and the items (child elements whose tag is in lower case) of one element.
class Attributes {
 public:
  explicit Attributes(const Element& element) : element(element) {}

  bool Has(std::string_view name) const { return element.attributes.find(name) != element.attributes.end(); }

  // T is any type that Parse reads. Returns whether the attribute is there.
  template <class T>
  bool Value(std::string_view name, T& value) {
    return Read(name, [&](std::string_view text) { Parse(text, value); });
  }

  template <class T>
  void Required(std::string_view name, T& value) {
    if (!Value(name, value)) Fail(fmt::format("needs the attribute '{}'", name));
  }

  // `names` lists the enumerators from 0 on, separated by spaces.
  template <class Enum>
  bool Choice(std::string_view name, Enum& value, std::string_view names) {
    return Read(name, [&](std::string_view text) { value = static_cast<Enum>(ParseChoice(text, names)); });
  }

  bool Read(std::string_view name, const std::function<void(std::string_view)>& parse);
  void Items(std::string_view tag, const std::function<void(Attributes&)>& read);

  [[noreturn]] void Fail(std::string_view problem) const;
  void RejectUnread() const;

 private:
  const Element& element;
  std::set<std::string_view> readAttributes, readItems;
};

class Binder : public Attributes {
 public:
  struct Session;

  Binder(const Element& element, Node& node, Session& session) : Attributes(element), node(node), session(session) {}

  template <class T>
  void Child(std::string_view name, Ref<T>& field) {
    if (!OptionalChild(name, field)) Fail(fmt::format("needs a node named '{}'", name));
  }

  template <class T>
  bool OptionalChild(std::string_view name, Ref<T>& field) {
    const std::vector<Node*> found = FindNodes(name);
    if (!found.empty()) field = As<T>(*found.front());
    return !found.empty();
  }

  // There may be none, unless `count` says how many there must be.
  template <class T>
  void Children(std::string_view name, std::vector<Ref<T>>& field, int count = -1) {
    for (Node* found : FindNodes(name)) field.push_back(As<T>(*found));
    if (count >= 0 && static_cast<int>(field.size()) != count)
      Fail(fmt::format("needs {} nodes named '{}', not {}", count, name, field.size()));
  }

  // Another component of the same node.
  template <class T>
  void Sibling(Ref<T>& field) {
    field = As<T>(node);
  }

  void Handler(std::string_view name, Action handler);
  void Handler(std::string_view name, std::function<void(int)> handler);  // Called as "OnSelect(3)".

  // Sets `target`, once all components are bound, to the handler that `call` names on this node or the nearest above
  // it.
  void ResolveHandler(std::string call, Action& target);

  std::vector<Node*> FindNodes(std::string_view name);

 private:
  template <class T>
  T* As(Node& found) const {
    if constexpr (std::is_same_v<T, Node>) {
      return &found;
    } else {
      T* component = found.Get<T>();
      if (!component) Fail(fmt::format("the node '{}' lacks the component that its field needs", found.name));
      return component;
    }
  }

  Node& node;
  Session& session;
};

}  // namespace ember
