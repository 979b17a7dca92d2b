/*
 * Parses an SVG file, indexes it by id and cuts out single symbols with all that they refer to.
 * The constructor fills the index, the symbols and the styles in one walk; after that the const
 * methods only read them, so threads may share a sheet. Extract writes the body of a symbol, and
 * Define follows its references through Find, into the shared sheet if need be. Elements and views
 * point into `text`, which must therefore neither change nor move, and the shared sheet must
 * outlive this one.
 */
#include "baker/svg_sheet.h"

#include <algorithm>
#include <cstddef>
#include <sstream>

namespace ember::baker {
namespace {

// Entities stay as written, because the text is only ever passed on as XML.
constexpr int kParseFlags = rapidxml::parse_non_destructive | rapidxml::parse_validate_closing_tags;

// The parse flags leave the text untouched, so names and values have no terminating zero and their
// lengths are needed.
std::string_view Name(const rapidxml::xml_base<>& node) { return {node.name(), node.name_size()}; }
std::string_view Value(const rapidxml::xml_base<>& node) { return {node.value(), node.value_size()}; }

// The ids named by href="#id" and url(#id).
std::vector<std::string> References(const std::string& markup) {
  std::vector<std::string> ids;
  // Looks at what stands before each '#', less one quote, so url(#glow), url('#glow') and
  // xlink:href="#glow" all give "glow", while a colour such as fill="#fff" is passed over.
  for (std::size_t at = markup.find('#'); at != std::string::npos; at = markup.find('#', at + 1)) {
    std::string_view before(markup.data(), at);
    if (before.ends_with('"') || before.ends_with('\'')) before.remove_suffix(1);
    if (before.ends_with("href=") || before.ends_with("url(")) {
      ids.push_back(markup.substr(at + 1, markup.find_first_of("\"')", at) - at - 1));
    }
  }
  return ids;
}

// Says where an element is and how big, as opposed to how its content looks.
bool IsPlacement(std::string_view attribute) {
  return attribute == "x" || attribute == "y" || attribute == "width" || attribute == "height" ||
         attribute == "viewBox";
}

}  // namespace

std::string_view Attribute(const Element& element, const char* name) {
  // A missing attribute and an empty one look the same to callers.
  const auto* attribute = element.first_attribute(name);
  return attribute ? Value(*attribute) : std::string_view();
}

// The size of `fallback` also says how many numbers are wanted, and they are written over it.
// Commas and spaces both separate.
std::vector<double> Numbers(const Element& element, const char* name, std::vector<double> fallback) {
  std::string text(Attribute(element, name));
  if (text.empty()) return fallback;
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream in(text);
  for (double& number : fallback) in >> number;
  // The first test catches too few numbers or a word that is none; the second catches leftovers,
  // such as the 3 in "1 2 3" where two are wanted.
  if (std::string rest; !in || in >> rest) {
    throw BakeError("{}=\"{}\" should be {} number(s)", name, Attribute(element, name), fallback.size());
  }
  return fallback;
}

SvgSheet::SvgSheet(const fs::path& file, const SvgSheet* sharedSheet) : shared(sharedSheet), text(ReadFile(file)) {
  try {
    document.parse<kParseFlags>(text.data());
  } catch (const rapidxml::parse_error& error) {
    // Counting line ends up to the error works because parsing has not altered the text.
    const auto line = 1 + std::count(text.data(), error.where<char>(), '\n');
    throw BakeError("{}:{}: malformed SVG: {}", file.string(), line, error.what());
  }
  if (!document.first_node() || Name(Root()) != "svg") throw BakeError("{}: the root is not <svg>", file.string());
  Within(file.string(), [&] { Index(Root()); });
}

// Ids have to be unique within one sheet only; the shared sheet may use the same ones. Symbols are
// gathered in document order, nested ones included.
void SvgSheet::Index(const Element& element) {
  const std::string_view id = Attribute(element, "id");
  if (!id.empty() && !byId.emplace(id, &element).second) throw BakeError("the id '{}' is used twice", id);
  if (Name(element) == "symbol") symbols.push_back(&element);
  if (Name(element) == "style") styles += Markup(element);
  for (const Element* child = element.first_node(); child; child = child->next_sibling()) Index(*child);
}

const Element* SvgSheet::Find(std::string_view id) const {
  // A sheet's own element hides a shared one with the same id.
  if (const auto found = byId.find(id); found != byId.end()) return found->second;
  return shared ? shared->Find(id) : nullptr;
}

// The shared rules come first, as CSS lets the later of two equally specific rules win, so a sheet
// can override them.
std::string SvgSheet::Styles() const { return (shared ? shared->styles : "") + styles; }

std::string SvgSheet::Extract(const Element& symbol) const {
  // A symbol is not drawn by itself, so its content goes into groups. They carry the attributes of
  // the root and of the symbol, so that a fill or stroke set there is still inherited.
  const std::string body =
      fmt::format("<g{}><g{}>{}</g></g>", Attributes(Root()), Attributes(symbol), Children(symbol));
  std::set<std::string> known;
  std::string definitions;
  Define(body, true, known, definitions);
  Define(Styles(), false, known, definitions);  // A shared rule may name something that only other sheets have.
  return fmt::format("{}<defs>{}</defs>{}", Styles(), definitions, body);
}

// Adds what `markup` refers to, and in turn what that refers to. If the body uses a shape that is
// filled with a gradient, both are added. `known` takes an id before the recursion, so elements
// that refer to each other do not loop, and none is written twice, even across the two calls in
// Extract.
void SvgSheet::Define(const std::string& markup, bool required, std::set<std::string>& known,
                      std::string& definitions) const {
  for (const std::string& id : References(markup)) {
    const Element* element = Find(id);
    if (!element && required) throw BakeError("nothing has the id '{}'", id);
    if (!element || !known.insert(id).second) continue;
    const std::string definition = Markup(*element);
    definitions += definition;
    Define(definition, true, known, definitions);
  }
}

std::string SvgSheet::Markup(const Element& element) const {
  if (element.type() == rapidxml::node_data) return std::string(Value(element));
  if (element.type() == rapidxml::node_cdata) return fmt::format("<![CDATA[{}]]>", Value(element));

  std::string attributes = Attributes(element);
  if (Name(element) == "use" && Attribute(element, "width").empty() && Attribute(element, "height").empty()) {
    // SVG would stretch a symbol over the whole picture. Here it keeps its own coordinates, as a group does.
    const std::vector<std::string> ids = References(attributes);
    const auto isSymbol = [&](const std::string& id) { return Find(id) && Name(*Find(id)) == "symbol"; };
    if (const auto id = std::find_if(ids.begin(), ids.end(), isSymbol); id != ids.end()) {
      // Placing the symbol's viewBox at its own position and size makes the scale 1. With a
      // viewBox of "10 20 30 40" and a <use> at x="5", the result is x 15, y 20, width 30 and
      // height 40.
      const std::vector<double> box = Numbers(*Find(*id), "viewBox", {0, 0, 1, 1});
      return fmt::format(R"(<use{} x="{}" y="{}" width="{}" height="{}"/>)", attributes,
                         Numbers(element, "x", {0})[0] + box[0], Numbers(element, "y", {0})[0] + box[1], box[2],
                         box[3]);
    }
  }
  // Attributes leaves placement out, which suits only the root and the symbol that is cut out.
  // Elements within need it back, or a <rect> would have no size.
  for (const auto* attribute = element.first_attribute(); attribute; attribute = attribute->next_attribute()) {
    if (IsPlacement(Name(*attribute))) attributes += fmt::format(" {}=\"{}\"", Name(*attribute), Value(*attribute));
  }
  return fmt::format("<{0}{1}>{2}</{0}>", Name(element), attributes, Children(element));
}

std::string SvgSheet::Children(const Element& element) const {
  std::string markup;
  for (const Element* child = element.first_node(); child; child = child->next_sibling()) markup += Markup(*child);
  return markup;
}

// Without the placement, and without the baker's own attributes: moving a pivot redraws nothing.
std::string SvgSheet::Attributes(const Element& element) const {
  std::string markup;
  for (const auto* attribute = element.first_attribute(); attribute; attribute = attribute->next_attribute()) {
    const std::string_view name = Name(*attribute);
    if (IsPlacement(name) || name.starts_with("data-")) continue;
    // The value is written back without escaping. It can hold a bare double quote only if the
    // sheet put it in single quotes, so those are used again.
    const char quote = Value(*attribute).find('"') == std::string_view::npos ? '"' : '\'';
    markup += fmt::format(" {0}={1}{2}{1}", name, quote, Value(*attribute));
  }
  return markup;
}

}  // namespace ember::baker
