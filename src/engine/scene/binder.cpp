/*
 * Reads a component's attributes and items, finds its nodes, and joins handler calls to the
 * functions that answer them. Each successful lookup marks the attribute or item, and RejectUnread
 * afterwards throws for what is left unmarked. While components bind, handlers and calls merely
 * collect in the shared session. ResolveCalls then matches them, so it belongs after the last
 * Bind, with the binders, nodes and targets still in place.
 */
#include "engine/scene/binder.h"

#include <algorithm>
#include <cctype>

#include "engine/base/run.h"
#include "engine/scene/binder_session.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

bool HasGameComponent(const Node& node) {
  const auto& registry = RunState<ComponentRegistry>();
  return std::any_of(node.Components().begin(), node.Components().end(),
                     [&](const auto& component) { return !registry.IsBuiltIn(component->TypeName()); });
}

void Gather(const Node& below, std::string_view name, bool ownOnly, std::vector<Node*>& found) {
  for (const auto& child : below.Children()) {
    if (child->name == name) found.push_back(child.get());
    // The child's own name is tested before this stop, so a node that carries a game component can
    // itself be found under ownOnly, but nothing beneath it.
    if (child->ChildCount() > 0 && !(ownOnly && HasGameComponent(*child))) Gather(*child, name, ownOnly, found);
  }
}

// "a/b" is a node b somewhere below a node a.
std::vector<Node*> Nearest(Node& top, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<Node*> found;
  Gather(top, name, true, found);
  if (found.empty()) Gather(top, name, false, found);
  // The starting node comes last, so a field can mean the component's own node if no descendant
  // has the name.
  if (found.empty() && top.name == name) found.push_back(&top);
  if (slash == std::string_view::npos) return found;

  std::vector<Node*> inner;
  for (Node* outer : found)
    for (Node* node : Nearest(*outer, path.substr(slash + 1))) inner.push_back(node);
  return inner;
}

}  // namespace

bool Attributes::Read(std::string_view name, const std::function<void(std::string_view)>& parse) {
  const auto attribute = element.attributes.find(name);
  if (attribute == element.attributes.end()) return false;
  // Marked before parsing, with a view of the element's own key, since the caller's name may not
  // live as long as the set.
  readAttributes.insert(attribute->first);
  try {
    parse(attribute->second);
  } catch (const ContentError& error) {
    Fail(fmt::format("{}: {}", name, error.what()));
  }
  return true;
}

void Attributes::Items(std::string_view tag, const std::function<void(Attributes&)>& read) {
  for (const Element& child : element.children) {
    if (child.tag != tag) continue;
    readItems.insert(child.tag);
    Attributes item(child);
    read(item);
    // Each item has marks of its own, so the callback must read all that the item holds before it
    // returns.
    item.RejectUnread();
  }
}

void Attributes::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: <{}> {}", element.where, element.tag, problem));
}

void Attributes::RejectUnread() const {
  for (const auto& attribute : element.attributes)
    if (!readAttributes.contains(attribute.first))
      Fail(fmt::format("nothing reads the attribute '{}': is it misspelt, or its component missing?", attribute.first));
  // Only lower-case tags count as items; a child whose tag starts with a capital passes.
  for (const Element& child : element.children)
    if (std::islower(child.tag[0]) && !readItems.contains(child.tag)) Attributes(child).Fail("is read by no component");
}

std::vector<Node*> Binder::FindNodes(std::string_view name) {
  std::vector<std::string> aliases;
  if (!Value(name, aliases)) return Nearest(node, name);

  std::vector<Node*> all;
  for (const std::string& alias : aliases) {
    std::vector<Node*> found;
    // An alias is sought from this node upwards, one ancestor at a time, so the nearest match wins
    // even though the search can reach the top.
    for (Node* top = &node; top && found.empty(); top = top->Parent()) found = Nearest(*top, alias);
    if (found.empty()) Fail(fmt::format("{}: there is no node named '{}'", name, alias));
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

void Binder::Handler(std::string_view name, Action handler) {
  // The key is node and name, so a second plain handler of that name on the node replaces the
  // first, while a numbered one sits beside it.
  session.handlers[{&node, std::string(name)}].plain = std::move(handler);
}

void Binder::Handler(std::string_view name, std::function<void(int)> handler) {
  session.handlers[{&node, std::string(name)}].numbered = std::move(handler);
}

void Binder::ResolveHandler(std::string call, Action& target) {
  session.calls.push_back({this, std::move(call), &target});
}

void Binder::Session::ResolveCalls() const {
  for (const Call& call : calls) {
    const std::size_t open = call.text.find('(');
    const std::string name = call.text.substr(0, open);
    auto handler = handlers.end();
    for (const Node* above = &call.from->node; above && handler == handlers.end(); above = above->Parent())
      handler = handlers.find({above, name});
    if (handler == handlers.end()) call.from->Fail(fmt::format("no component here or above has a handler '{}'", name));

    // The nearest handler of the name decides. If it is of the wrong kind the call fails, even
    // when a fitting one exists higher up.
    const Declared& declared = handler->second;
    if (open == std::string::npos) {
      if (!declared.plain) call.from->Fail(fmt::format("the handler '{0}' needs a number, as in {0}(0)", name));
      *call.target = declared.plain;
      continue;
    }
    if (!declared.numbered) call.from->Fail(fmt::format("the handler '{}' takes no number", name));
    int number = 0;
    try {
      // In "OnSelect(3)" the bracket is at 8 and the size is 11, so this takes 11 - 8 - 2 = 1
      // character from 9 on: "3".
      Parse(std::string_view(call.text).substr(open + 1, call.text.size() - open - 2), number);
    } catch (const ContentError& error) {
      call.from->Fail(fmt::format("{}: {}", call.text, error.what()));
    }
    *call.target = [numbered = declared.numbered, number] { numbered(number); };
  }
}

}  // namespace ember
