/*
 * Runs one content tool from the command line. RunTool takes the assets folder and the first word,
 * then hands the remaining words either to Check, which loads the content and prints its errors,
 * or to the editing tool of that name. Bad input is thrown as std::invalid_argument from RunTool,
 * which main passes to CommandLine::Main along with the usage text.
 */
#include <string>

#include <fmt/core.h>

#include "content/check.h"
#include "content/editing.h"
#include "driver/source_folder.h"
#include "platform/native/command_line.h"

namespace ember {
namespace {

using platform::CommandLine;

int Check(CommandLine& line) {
  line.Words(0, 0);
  Driver driver;
  const std::vector<std::string> errors = CheckContent(driver);
  for (const std::string& error : errors) fmt::print("{}\n", error);
  fmt::print("content_errors: {}\n", errors.size());
  // The status is 1 when there is any error, so a script can tell without reading the output.
  return errors.empty() ? 0 : 1;
}

const EditingTool* FindTool(std::string_view name) {
  for (const EditingTool& tool : EditingTools())
    if (name == tool.name) return &tool;
  return nullptr;
}

std::string Usage() {
  std::string usage = "usage: ./dev content TOOL [ARGUMENTS] [--assets DIR]; ./dev content TOOL --help\n";
  usage += fmt::format("  {:<20}{}\n", "check", "load every resource with the real loaders");
  for (const EditingTool& tool : EditingTools()) usage += fmt::format("  {:<20}{}\n", tool.name, tool.help);
  usage += "The editing tools work on the sources in assets/ (or DIR), and change nothing when they fail.\n";
  return usage;
}

std::string UsageOf(const EditingTool& tool) {
  return fmt::format("usage: ./dev content {} {} [--assets DIR]\n  {}\n", tool.name, tool.arguments, tool.help);
}

int RunTool(CommandLine& line) {
  const std::filesystem::path assets = line.Value("--assets").value_or((SourceFolder() / "assets").string());
  const std::vector<std::string>& words = line.Rest();
  if (words.empty()) throw std::invalid_argument("name a tool");
  CommandLine rest({words.begin() + 1, words.end()});
  // Handled ahead of the lookup because check has its own function and returns its own status,
  // while an editing tool that returns at all counts as success.
  if (words.front() == "check") return Check(rest);
  const EditingTool* tool = FindTool(words.front());
  if (!tool) throw std::invalid_argument(fmt::format("there is no tool '{}'", words.front()));
  tool->run(assets, rest.Rest());
  return 0;
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  // The help text is chosen before the line is parsed. When the first argument is an editing tool,
  // its own usage is used; with no argument, an option first, or check, the general one is.
  const ember::EditingTool* tool = argc > 1 ? ember::FindTool(argv[1]) : nullptr;
  return ember::platform::CommandLine::Main(argc, argv, tool ? ember::UsageOf(*tool) : ember::Usage(), ember::RunTool);
}
