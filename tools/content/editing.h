// The content tools that edit or search the source assets. Each reads what it needs, works the whole change out, and
// only then writes; a tool that fails has changed nothing.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ember {

struct EditingTool {
  const char* name;
  const char* arguments;
  const char* help;
  // The arguments after the tool's name; `assets` is the folder of the sources. Prints what it did.
  void (*run)(const std::filesystem::path& assets, const std::vector<std::string>& arguments);
};

const std::vector<EditingTool>& EditingTools();

}  // namespace ember
