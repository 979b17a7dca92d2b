#include <string>

#include <fmt/core.h>

#include "content/check.h"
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
  return errors.empty() ? 0 : 1;
}

struct Tool {
  const char* name;
  const char* help;
  int (*run)(CommandLine&);
};

constexpr Tool kTools[] = {
    {"check", "load every resource with the real loaders", Check},
};

std::string Usage() {
  std::string usage = "usage: ./dev content TOOL\n";
  for (const Tool& tool : kTools) usage += fmt::format("  {:<20}{}\n", tool.name, tool.help);
  return usage;
}

int RunTool(CommandLine& line) {
  const std::vector<std::string>& words = line.Rest();
  if (words.empty()) throw std::invalid_argument("name a tool");
  CommandLine rest({words.begin() + 1, words.end()});
  for (const Tool& tool : kTools)
    if (words.front() == tool.name) return tool.run(rest);
  throw std::invalid_argument(fmt::format("there is no tool '{}'", words.front()));
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::Usage(), ember::RunTool);
}
