/*
 * Expands a template by recursion. ExpandSource binds the parameters of one template and expands
 * its root; ExpandElement works out the children, then the styles, then the include, for which it
 * calls ExpandSource again. Merge then lays the including element over the root of the included
 * template. The elements on the shelf are only read, and the changes go into copies. Slots may
 * stay open along a chain of roots, and ExpandTemplate removes what is left of them at the end.
 */
#include "engine/resources/template_expansion.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/run.h"
#include "engine/resources/template_shelf.h"
#include "engine/scene/binder.h"
#include "engine/scene/registry.h"

namespace ember {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// A parameter is declared on the template's root as `param.size="10"`; with "?" for a default, it
// has to be given.
constexpr std::string_view kParameterPrefix = "param.", kRequired = "?";
// Limits includes and styles alike. Cycles are not detected as such, so an honest chain that goes
// deeper is refused too.
constexpr int kDeepestInclude = 32;

// Where an element was written: the folder of its file and the variables that it sees.
struct Scope {
  std::string folder;
  Values variables;
  int depth = 0;
  std::vector<Element*> users;  // The element that includes the template, then those that include that one as a root.
};

[[noreturn]] void Fail(const Element& element, std::string_view problem) { Attributes(element).Fail(problem); }

// Removes the attribute, so that it does not end up in the expanded element. An absent one gives
// nullopt, an empty one an empty string.
std::optional<std::string> Take(Element& element, const std::string& name) {
  auto attribute = element.attributes.extract(name);
  if (!attribute) return std::nullopt;
  return std::move(attribute.mapped());
}

// Any other text counts as true, even "no" or "False".
bool IsTruthy(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }
bool IsSlot(const Element& element) { return element.tag == "Slot"; }

// Replaces $name and ${name}. With `item` set to "coin", "${item}s" gives "coins", whereas
// "$items" asks for a variable `items`. A "$" without a letter after it stays, as in "$5".
// Inserted values are not searched again.
std::string Substitute(std::string_view text, const Values& variables, const Element& element) {
  std::string result;
  for (std::size_t i = 0; i < text.size();) {
    const bool braced = text.substr(i).starts_with("${");
    const std::size_t start = i + (braced ? 2 : 1);
    if (text[i] != '$' || start >= text.size() || !std::isalpha(static_cast<unsigned char>(text[start]))) {
      result += text[i++];
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const auto variable = variables.find(text.substr(start, end - start));
    if (variable == variables.end()) Fail(element, fmt::format("${} is no parameter", text.substr(start, end - start)));
    result += variable->second;
    i = end + (braced ? 1 : 0);
  }
  return result;
}

// Appends without looking for duplicates. The attribute is created if need be, and the list then
// begins with a space.
void AddComponents(Element& element, std::string_view types) {
  std::string& all = element.attributes["component"];
  all = fmt::format("{} {}", all, types);
}

// Components add up, while other attributes replace those of the base. The component list must be
// taken out first, or the loop would overwrite the base's list with it. The values of `changes`
// are moved away.
void Override(Element& base, Element& changes) {
  if (const auto types = Take(changes, "component")) AddComponents(base, *types);
  for (auto& [name, value] : changes.attributes) base.attributes[name] = std::move(value);
}

// Searches depth first and starts with `top` itself, so the first match in document order wins.
template <class Match>
Element* FindElement(Element& top, Match match) {
  if (match(top)) return &top;
  for (Element& child : top.children)
    if (Element* found = FindElement(child, match)) return found;
  return nullptr;
}

// Gives the parent of the slot, not the slot, because Merge erases from and inserts into the
// parent's list of children.
Element* SlotHolder(Element& top) {
  return FindElement(top, [](const Element& e) { return std::any_of(e.children.begin(), e.children.end(), IsSlot); });
}

void RemoveSlots(Element& top) {
  std::erase_if(top.children, IsSlot);
  for (Element& child : top.children) RemoveSlots(child);
}

void ApplySet(Element& base, Element& set) {
  const std::string wanted = Take(set, "node").value_or("");
  Element* target = FindElement(base, [&](const Element& e) {
    const auto name = e.attributes.find("name");
    // A node without a name answers to its tag. Elements with a lowercase tag are passed over.
    return !std::islower(e.tag[0]) && (name == e.attributes.end() ? e.tag : name->second) == wanted;
  });
  if (!target) Fail(set, fmt::format("the included template has no node named '{}'", wanted));
  Override(*target, set);
  for (Element& child : set.children) target->children.push_back(std::move(child));
}

// A template that extends another keeps its slot open, unless it has put a slot of its own in.
void Merge(Element& base, Element user, bool keepSlot) {
  Override(base, user);
  // Has to be asked before the loop below moves the user's children away.
  if (SlotHolder(user)) keepSlot = false;
  std::vector<Element> nodes, sets;
  // Lowercase elements go directly under the root of the base, the Sets wait, and the rest is
  // meant for the slot.
  for (Element& child : user.children)
    (child.tag == "Set" ? sets : std::islower(child.tag[0]) ? base.children : nodes).push_back(std::move(child));

  // Looked up only after the loop, since adding to the base's children may move them and leave
  // this pointer dangling.
  Element* holder = SlotHolder(base);
  auto& siblings = (holder ? *holder : base).children;
  // With children A, Slot, B and a new node N, the result is A, N, B, or A, N, Slot, B if the slot
  // is kept. Without a slot the nodes go to the end of the base.
  auto place = std::find_if(siblings.begin(), siblings.end(), IsSlot);
  if (holder && !keepSlot) place = siblings.erase(place);
  siblings.insert(place, std::make_move_iterator(nodes.begin()), std::make_move_iterator(nodes.end()));
  // The Sets come after the insertion, so they can reach the new nodes too. The root already has
  // the user's attributes by now, but still its own tag.
  for (Element& set : sets) ApplySet(base, set);

  base.tag = std::move(user.tag);
  base.where = fmt::format("{} (with {})", user.where, base.where);
}

// Whatever differs between templates travels in the Scope. ExpandSource starts a fresh one, so an
// included template sees its own parameters and not the variables of its includer.
class Expander {
 public:
  explicit Expander(TemplateShelf& shelf) : shelf(shelf) {}

  // Takes the template's arguments out of `users`, of which the last has the last word.
  Element ExpandSource(std::string_view path, const std::vector<Element*>& users, int depth) {
    const Element& user = *users.front();
    if (depth > kDeepestInclude) Fail(user, fmt::format("'{}' includes itself", path));
    // The path must be known to the shelf; IncludeOf checks this for includes.
    const Element& source = *shelf.Source(path);
    // "shop/Card" gives the folder "shop/"; a path without a slash gives an empty one.
    Scope scope{std::string(path.substr(0, path.rfind('/') + 1)), {}, depth, users};
    Values derived;  // Defaults that are made of other parameters.
    for (const auto& [attribute, fallback] : source.attributes) {
      if (!attribute.starts_with(kParameterPrefix)) continue;
      const std::string name = attribute.substr(kParameterPrefix.size());
      std::optional<std::string> given;
      // The argument is taken from all users, even if a later one overrides it, so that none
      // remains as a plain attribute. Say the root of B includes C with color="red" and A includes
      // B with color="blue": if B has no such parameter itself, C gets blue.
      for (Element* giver : users)
        if (auto value = Take(*giver, name)) given = std::move(value);
      if (!given && fallback == kRequired) Fail(user, fmt::format("needs the parameter '{}'", name));
      (!given && fallback.find('$') != std::string::npos ? derived : scope.variables)[name] = given.value_or(fallback);
    }
    // Goes by name, and each default sees those before it. So a derived `b` may use a derived `a`,
    // but not the other way round. Given values are not substituted again here.
    for (const auto& [name, fallback] : derived) scope.variables[name] = Substitute(fallback, scope.variables, source);
    return ExpandElement(source, WithValues(source, scope), scope, /*isRoot=*/true);
  }

 private:
  // Copies the tag and the attributes without the parameter declarations. The children stay out,
  // as ExpandChildren makes them.
  static Element WithValues(const Element& written, const Scope& scope) {
    Element element{written.tag, {}, {}, written.where};
    for (const auto& [name, value] : written.attributes)
      if (!name.starts_with(kParameterPrefix)) element.attributes[name] = Substitute(value, scope.variables, written);
    return element;
  }

  void ExpandChildren(const Element& written, const Scope& scope, std::vector<Element>& out) {
    for (const Element& child : written.children) {
      Element element = WithValues(child, scope);
      // The conditions are read after substitution, so they can depend on parameters. A skipped
      // element's children are not expanded, though an unknown variable in its own attributes
      // still fails.
      if (!IsTruthy(Take(element, "if").value_or("true")) || IsTruthy(Take(element, "unless").value_or(""))) continue;
      if (child.tag == "Repeat") {
        Repeat(child, element, scope, out);
      } else {
        out.push_back(ExpandElement(child, std::move(element), scope, /*isRoot=*/false));
      }
    }
  }

  // The scope is a copy, so the loop variables end with the loop. The Repeat itself leaves no
  // element, only its children, once for each pass.
  void Repeat(const Element& written, const Element& element, Scope scope, std::vector<Element>& out) {
    Attributes fields(element);
    std::vector<std::string> items;
    std::string indexName = "i";
    fields.Value("each", items);
    fields.Value("as", indexName);
    // The number of items is the default, which an explicit count overrides: three items with a
    // count of 2 make two passes. Zero makes none.
    int count = static_cast<int>(items.size());
    fields.Value("count", count);
    fields.RejectUnread();

    for (int i = 0; i < count; ++i) {
      // A Repeat inside this one sets `i` anew, so there the outer index can be reached by its
      // `as` name. `n` counts from 1.
      scope.variables[indexName] = scope.variables["i"] = std::to_string(i);
      scope.variables["n"] = std::to_string(i + 1);
      if (i < static_cast<int>(items.size())) {
        scope.variables["item"] = items[i];
        int position = 0;
        // The item "sword 5" also sets item0 to "sword" and item1 to "5".
        for (std::string_view word : Words(items[i])) scope.variables[fmt::format("item{}", position++)] = word;
      }
      ExpandChildren(written, scope, out);
    }
  }

  Element ExpandElement(const Element& written, Element element, const Scope& scope, bool isRoot) {
    // The children are expanded with the variables of the file they are written in, before they
    // move into an included template.
    ExpandChildren(written, scope, element.children);
    if (std::islower(element.tag[0]) || IsSlot(element)) return element;

    const bool isComponent = RunState<ComponentRegistry>().Has(element.tag);
    if (isComponent) {
      const std::string others = Take(element, "component").value_or("");
      // The element's own type goes before the others: a Button with component="Shadow" lists
      // Button, then Shadow.
      AddComponents(element, element.tag + " " + others);
    }
    const auto include = IncludeOf(element, scope, isComponent);
    // Styles go in before the include, so that their attributes can serve as arguments. A template
    // that declares `param.style` gets the style names as an argument instead, which ApplyStyles
    // would have taken away.
    if (!include || !shelf.Source(*include)->attributes.contains("param.style")) ApplyStyles(element, 0);
    if (!include) return element;

    std::vector<Element*> users{&element};
    // Only a root passes on the users of its own template; for an inner element, their arguments
    // are none of its business.
    if (isRoot) users.insert(users.end(), scope.users.begin(), scope.users.end());
    Element base = ExpandSource(*include, users, scope.depth + 1);
    Merge(base, std::move(element), isRoot);
    return base;
  }

  std::optional<std::string> IncludeOf(Element& element, const Scope& scope, bool isComponent) {
    if (auto path = Take(element, "extends")) {
      if (!shelf.Source(*path)) Fail(element, fmt::format("extends '{}', which does not exist", *path));
      return path;
    }
    if (isComponent || element.tag == "Node" || element.tag == "Set") return std::nullopt;
    // A template in the same folder hides one of the kit: Card in "shop/" is looked up as
    // "shop/Card", then as "kit/Card". A path in `extends`, in contrast, is used as it stands.
    for (const std::string& path : {scope.folder + element.tag, std::string(kKitFolder) + element.tag})
      if (shelf.Source(path)) return path;
    Fail(element, "is neither a registered component type nor a template of the kit or of this folder");
  }

  // What is set already stays, so the styles go in last first.
  void ApplyStyles(Element& element, int depth) {
    // The attribute must be gone before the insert below, which keeps what exists. Only then can a
    // style bring in a `style` of its own for the recursive call to resolve.
    const std::string names = Take(element, "style").value_or("");
    const auto styles = Words(names);
    for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
      const Element* style = shelf.Style(*name);
      if (!style || depth > kDeepestInclude) Fail(element, fmt::format("the style '{}' is unknown or circular", *name));
      // For style="a b", b goes in first and so wins over a, and the element's own attributes win
      // over both.
      element.attributes.insert(style->attributes.begin(), style->attributes.end());
      ApplyStyles(element, depth + 1);
    }
  }

  TemplateShelf& shelf;
};

}  // namespace

Element ExpandTemplate(TemplateShelf& shelf, std::string_view path) {
  // The path must exist, which TemplateShelf::Get checks before the call.
  const Element& source = *shelf.Source(path);
  // Stands in as the user of the outermost template. It gives no arguments, so a required
  // parameter fails.
  Element noArguments{source.tag, {}, {}, source.where};
  Element root = Expander(shelf).ExpandSource(path, {&noArguments}, 0);
  // Not earlier, because a template that extends another may still fill the slot.
  RemoveSlots(root);
  // Replaces a name that came from an included template: "shop/Card" is called "Card" unless its
  // own source sets a name.
  if (!source.attributes.contains("name")) root.attributes["name"] = path.substr(path.rfind('/') + 1);
  return root;
}

bool HasRequiredParameter(const Element& source) {
  return std::any_of(source.attributes.begin(), source.attributes.end(), [](const auto& attribute) {
    return attribute.first.starts_with(kParameterPrefix) && attribute.second == kRequired;
  });
}

}  // namespace ember
