/*
 * Reads the template files at the first lookup of any kind and sorts their elements into
 * templates, styles and colours, kept as written. Get has a template expanded when it is first
 * asked for and keeps the result. During that expansion the expander comes back to this shelf for
 * further sources and styles.
 */
#include "engine/resources/template_shelf.h"

#include <algorithm>

#include <rapidxml/rapidxml.hpp>

#include "engine/resources/resources.h"
#include "engine/resources/template_expansion.h"
#include "platform/host.h"

namespace ember {
namespace {

// Each file lies below this folder; both parts are cut off to make a template's path.
constexpr std::string_view kFolder = "templates/", kExtension = ".xml";

class XmlFile {
 public:
  XmlFile(std::string name, std::string source) : name(std::move(name)), text(std::move(source)) {
    // Noted before parsing, because rapidxml writes into the text and may overwrite characters in
    // it.
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') lineEnds.push_back(i);
  }

  Element ReadRoot() {
    rapidxml::xml_document<> document;
    try {
      // Without data nodes, the text between tags makes no children, so Read need not tell them
      // from elements. The parsed names point into `text`, which has to stay in place until Read
      // has copied them.
      document.parse<rapidxml::parse_validate_closing_tags | rapidxml::parse_no_data_nodes>(text.data());
    } catch (const rapidxml::parse_error& error) {
      throw ContentError(fmt::format("{}: {}", Where(error.where<char>()), error.what()));
    }
    if (!document.first_node()) throw ContentError(name + ": has no element");
    return Read(*document.first_node());
  }

 private:
  Element Read(const rapidxml::xml_node<>& node) const {
    Element element{node.name(), {}, {}, Where(node.name())};
    for (const auto* attribute = node.first_attribute(); attribute; attribute = attribute->next_attribute())
      if (!element.attributes.emplace(attribute->name(), attribute->value()).second)
        throw ContentError(fmt::format("{}: the attribute '{}' is given twice", element.where, attribute->name()));
    for (const auto* child = node.first_node(); child; child = child->next_sibling())
      element.children.push_back(Read(*child));
    return element;
  }

  std::string Where(const char* place) const {
    const auto line = std::lower_bound(lineEnds.begin(), lineEnds.end(), static_cast<std::size_t>(place - text.data()));
    return fmt::format("{}:{}", name, line - lineEnds.begin() + 1);
  }

  std::string name, text;
  std::vector<std::size_t> lineEnds;
};

}  // namespace

const Template& TemplateShelf::Get(std::string_view path) {
  if (const auto known = templates.find(path); known != templates.end()) return known->second;
  if (!Source(path)) throw ContentError(fmt::format("there is no template '{}'", path));
  // The expansion runs before anything is stored, so a template that fails is tried again at the
  // next call.
  return templates.try_emplace(std::string(path), std::string(path), ExpandTemplate(*this, path)).first->second;
}

std::vector<std::string> TemplateShelf::StandalonePaths() {
  // Called only to have the files read; otherwise the list could still be empty here.
  Source({});
  std::vector<std::string> paths;
  for (const auto& [path, source] : sources)
    if (!path.starts_with(kKitFolder) && !HasRequiredParameter(source)) paths.push_back(path);
  return paths;
}

const Element* TemplateShelf::Source(std::string_view path) { return Look(sources, path); }
const Element* TemplateShelf::Style(std::string_view name) { return Look(styles, name); }
const Element* TemplateShelf::Colour(std::string_view name) { return Look(colours, name); }

// `in` refers to one of the maps that the reading fills, so the search below sees the result.
// `read` is set before the first file is opened, so a broken file is not tried again.
const Element* TemplateShelf::Look(const Elements& in, std::string_view name) {
  // A broken file is reported once and does not take the others with it.
  if (!std::exchange(read, true))
    for (const std::string& file : CurrentHost().Content().List(kFolder))
      if (file.ends_with(kExtension)) Guarded([&] { ReadFile(file); });
  const auto entry = in.find(name);
  return entry == in.end() ? nullptr : &entry->second;
}

void TemplateShelf::ReadFile(const std::string& file) {
  // Checks before it moves the element, so that the message can name both places. Elements that
  // the file added before a failure stay on the shelf.
  const auto add = [](Elements& to, const std::string& name, Element& element) {
    if (const auto earlier = to.find(name); earlier != to.end())
      throw ContentError(fmt::format("{}: '{}' is already defined at {}", element.where, name, earlier->second.where));
    to.emplace(name, std::move(element));
  };

  Element root = XmlFile(file, Resources::I().ReadFile(file)).ReadRoot();
  // "templates/shop/Card.xml" becomes "shop/Card".
  const std::string path = file.substr(kFolder.size(), file.size() - kFolder.size() - kExtension.size());
  if (root.tag != "Templates") return add(sources, path, root);

  for (Element& child : root.children) {
    // The id is taken out, or a style would hand it on to the elements that use it.
    const auto id = child.attributes.extract("id");
    if (!id) throw ContentError(fmt::format("{}: <{}> needs an id", child.where, child.tag));
    if (child.tag == "Style") {
      add(styles, id.mapped(), child);
    } else if (child.tag == "Color") {
      add(colours, id.mapped(), child);
    } else {
      // The id takes the place of the file's name: Round in "templates/kit/Buttons.xml" becomes
      // "kit/Round". Styles and colours go by the bare id, which must therefore be unique across
      // the folders.
      add(sources, path.substr(0, path.rfind('/') + 1) + id.mapped(), child);
    }
  }
}

}  // namespace ember
