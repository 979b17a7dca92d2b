/*
 * Turns a template's elements into a tree of nodes with components. MakeNode goes down the
 * elements, reading each node's own attributes and attaching its components before it makes the
 * children. Build then binds all components, children before parents, and resolves the session's
 * calls last. The tree joins a parent only when it is complete, so a build that throws leaves the
 * scene as it was.
 */
#include "engine/scene/template.h"

#include <algorithm>
#include <cctype>
#include <deque>

#include "engine/resources/resources.h"
#include "engine/scene/binder_session.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"

namespace ember {
namespace {

// A place in a rectangle: "top-left", "centre", or two fractions.
void ReadPlace(Attributes& fields, std::string_view name, Vec2& place) {
  fields.Read(name, [&](std::string_view text) {
    if (text.empty() || !std::isalpha(text[0])) return Parse(text, place);
    // The order of the words is the arithmetic: the index modulo 3 is the column and divided by 3
    // the row, from the bottom up. "left" is 3, which gives column 0 and row 1, so (0, 0.5).
    const int index = ParseChoice(text, "bottom-left bottom bottom-right left centre right top-left top top-right");
    place = Vec2{index % 3, index / 3} * 0.5f;
  });
}

void ReadNode(Attributes& fields, Node& node) {
  fields.Value("name", node.name);
  fields.Value("tag", node.tag);
  fields.Read("layer", [&](std::string_view text) { node.layer = Layer(text); });
  fields.Value("at", node.position);
  fields.Value("size", node.size);
  fields.Value("scale", node.scale);
  fields.Value("rotation", node.rotation);
  fields.Value("alpha", node.alpha);
  fields.Value("grey", node.grey);
  fields.Value("clips", node.clips);
  // Assigned only when the attribute is given, so that the node otherwise keeps its own default.
  if (int order = 0; fields.Value("order", order)) node.order = order;
  if (bool active = true; fields.Value("active", active)) node.SetActive(active);

  ReadPlace(fields, "pivot", node.pivot);
  ReadPlace(fields, "anchor", node.anchorMin);
  // An anchor alone is a single point. Stretch and then span widen it, so they must be read after
  // it, and span has the last word on the x axis.
  node.anchorMax = node.anchorMin;
  int stretch = 0;  // A bit for each axis.
  // The index of the word serves as the bit mask: "y" is 2, which skips axis 0 and sets axis 1 to
  // run from 0 to 1; "both" is 3.
  fields.Choice("stretch", stretch, "none x y both");
  for (const int axis : {0, 1}) {
    if (!(stretch & (1 << axis))) continue;
    node.anchorMin[axis] = 0;
    node.anchorMax[axis] = 1;
  }
  if (Vec2 span; fields.Value("span", span)) {
    node.anchorMin.x = span[0];
    node.anchorMax.x = span[1];
  }
}

class TreeBuilder {
 public:
  std::unique_ptr<Node> Build(const Element& root) {
    std::unique_ptr<Node> tree = MakeNode(root);
    // Children first, so that a component finds the parts below it ready.
    for (const auto& [node, fields] : childrenFirst) {
      for (const auto& component : node->Components()) component->Bind(*fields);
      // By now each component has read what it knows, so an attribute still unread is a mistake in
      // the template.
      fields->RejectUnread();
    }
    session.ResolveCalls();
    return tree;
  }

 private:
  std::unique_ptr<Node> MakeNode(const Element& element) {
    auto node = std::make_unique<Node>(element.tag);
    // A deque, because growing it at the end leaves references valid: `fields` is used after the
    // children have added their own binders, and childrenFirst keeps its address.
    Binder& fields = binders.emplace_back(element, *node, session);
    ReadNode(fields, *node);

    std::vector<std::string> types;
    fields.Value("component", types);
    const auto& children = element.children;
    // A clip child implies a ClipAnimation. If the element names one as well, the duplicate check
    // below keeps only the first.
    if (std::any_of(children.begin(), children.end(), [](const Element& child) { return child.tag == "clip"; }))
      types.insert(types.begin(), "ClipAnimation");
    for (auto type = types.begin(); type != types.end(); ++type) {
      if (std::find(types.begin(), type, *type) != type) continue;
      std::unique_ptr<Component> component = RunState<ComponentRegistry>().Make(*type);
      if (!component) fields.Fail(fmt::format("there is no component type '{}': is it registered?", *type));
      node->Attach(std::move(component));
    }

    // Elements with a lower-case tag, such as clip, are data and make no node.
    for (const Element& child : children)
      if (!std::islower(child.tag[0])) node->Adopt(MakeNode(child));
    // Entered after the children, which gives the order that Build relies on: a parent A with
    // children B and C yields B, C, A.
    childrenFirst.emplace_back(node.get(), &fields);
    return node;
  }

  Binder::Session session;
  std::deque<Binder> binders;
  std::vector<std::pair<Node*, Binder*>> childrenFirst;
};

Node& Place(std::unique_ptr<Node> tree, Node* parent) {
  return (parent ? *parent : Scenes::I().SceneRoot()).Adopt(std::move(tree));
}

}  // namespace

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
std::string_view Template::Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

std::unique_ptr<Node> Template::Build() const { return TreeBuilder().Build(root); }

Node& Instantiate(const Template& source, Node* parent) { return Place(source.Build(), parent); }

Node& Instantiate(std::string_view path, Node* parent) { return Instantiate(Resources::I().GetTemplate(path), parent); }

Node& InstantiateInactive(const Template& source, Node* parent) {
  std::unique_ptr<Node> tree = source.Build();
  // Must come before Place, since joining an active parent would wake the tree.
  tree->SetActive(false);
  return Place(std::move(tree), parent);
}

void ThrowMissingComponent(const Node& instance) {
  throw ContentError(
      fmt::format("the root of the template '{}' lacks the component that its user needs", instance.name));
}

}  // namespace ember
