#include <fstream>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/check.h"
#include "content/fighter_tools.h"
#include "driver/source_folder.h"
#include "engine/resources/record.h"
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

int AnimationUsers(CommandLine& line) {
  const std::vector<std::string>& words = line.Words(1, 1);
  Driver driver;
  driver.LaunchWithoutScene();
  fmt::print("{}\n", FightersUsingAnimation(words[0]));
  return 0;
}

int StampHeroes(CommandLine& line) {
  const std::vector<std::string>& words = line.Words(1, 1);
  Driver driver;
  driver.LaunchWithoutScene();
  std::ifstream in(words[0]);
  if (!in) throw std::invalid_argument(fmt::format("cannot read '{}'", words[0]));
  const nlohmann::json balance = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
  const int changed = StampHeroBalance(Record(balance, words[0]), SourceFolder() / "assets/tables/CharacterInfo/Hero");
  fmt::print("heroes_changed: {}\n", changed);
  return 0;
}

struct Tool {
  const char* name;
  const char* help;
  int (*run)(CommandLine&);
};

constexpr Tool kTools[] = {
    {"check", "load every resource with the real loaders", Check},
    {"anim-users NAME", "the fighters whose beam or ultra plays the animation NAME", AnimationUsers},
    {"stamp-heroes FILE", "write the HP and hits of a balance file into the heroes by their starting rank",
     StampHeroes},
};

std::string Usage() {
  std::string usage = "usage: ./dev content TOOL\n";
  for (const Tool& tool : kTools) usage += fmt::format("  {:<22}{}\n", tool.name, tool.help);
  return usage;
}

int RunTool(CommandLine& line) {
  const std::vector<std::string>& words = line.Rest();
  if (words.empty()) throw std::invalid_argument("name a tool");
  CommandLine rest({words.begin() + 1, words.end()});
  for (const Tool& tool : kTools)
    if (std::string_view(tool.name).substr(0, std::string_view(tool.name).find(' ')) == words.front())
      return tool.run(rest);
  throw std::invalid_argument(fmt::format("there is no tool '{}'", words.front()));
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
  return ember::platform::CommandLine::Main(argc, argv, ember::Usage(), ember::RunTool);
}
