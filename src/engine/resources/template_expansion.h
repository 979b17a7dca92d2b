// Turns a template as written into plain elements: includes, parameters, repeats and styles are worked in, and every
// component of a node stands in its "component" attribute. Throws a ContentError with file and line.
#pragma once

#include <string_view>

#include "engine/scene/template.h"

namespace ember {

class TemplateShelf;

inline constexpr std::string_view kKitFolder = "kit/";

Element ExpandTemplate(TemplateShelf& shelf, std::string_view path);
bool HasRequiredParameter(const Element& source);

}  // namespace ember
