// The template sources of the content, with their styles and palette. The first use reads them all.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace ember {

class TemplateShelf {
 public:
  const Template& Get(std::string_view path);
  std::vector<std::string> StandalonePaths();

  // As written, before any expansion. Null when there is none.
  const Element* Source(std::string_view path);
  const Element* Style(std::string_view name);
  const Element* Colour(std::string_view name);

 private:
  using Elements = std::map<std::string, Element, std::less<>>;

  const Element* Look(const Elements& in, std::string_view name);
  void ReadFile(const std::string& file);

  bool read = false;
  Elements sources, styles, colours;
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace ember
