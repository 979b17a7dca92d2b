// One parsed SVG file, with its elements found by id. Ids that it lacks are looked up in the shared sheet.
#pragma once

#include <map>
#include <rapidxml/rapidxml.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "baker/files.h"

namespace ember::baker {

using Element = rapidxml::xml_node<>;

// Empty when the element has no such attribute.
std::string_view Attribute(const Element& element, const char* name);

// The numbers in an attribute, or `fallback` when it is absent. Throws unless there are as many as in `fallback`.
std::vector<double> Numbers(const Element& element, const char* name, std::vector<double> fallback);

class SvgSheet final {
 public:
  // `sharedSheet` may be null, and otherwise outlives this sheet.
  SvgSheet(const fs::path& file, const SvgSheet* sharedSheet);

  const Element& Root() const { return *document.first_node(); }
  const std::vector<const Element*>& Symbols() const { return symbols; }

  // Markup that draws `symbol` in its own coordinates, with the styles and the definitions that it refers to.
  std::string Extract(const Element& symbol) const;

 private:
  void Index(const Element& element);
  const Element* Find(std::string_view id) const;
  std::string Styles() const;
  std::string Markup(const Element& element) const;
  std::string Children(const Element& element) const;
  std::string Attributes(const Element& element) const;
  void Define(const std::string& markup, bool required, std::set<std::string>& known, std::string& definitions) const;

  const SvgSheet* shared;
  std::string text;  // The document points into it.
  rapidxml::xml_document<> document;
  std::map<std::string_view, const Element*> byId;
  std::vector<const Element*> symbols;
  std::string styles;
};

}  // namespace ember::baker
