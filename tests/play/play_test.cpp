// Every script in this folder is a test.
#include <filesystem>
#include <set>

#include "driver/script.h"
#include "driver/source_folder.h"
#include "support/game_test.h"

namespace ember {
namespace {

std::filesystem::path ScriptFolder() { return SourceFolder() / "tests/play"; }

// Stems without the extension, in sorted order whatever order the directory gives.
std::set<std::string> ScriptNames() {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(ScriptFolder()))
    if (file.path().extension() == ".play") names.insert(file.path().stem());
  return names;
}

class PlayScript : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(PlayScript, Passes) { RunScriptFile(*this, ScriptFolder() / (GetParam() + ".play")); }

// The folder is read when the tests are registered, so a new script needs no entry here.
INSTANTIATE_TEST_SUITE_P(, PlayScript, testing::ValuesIn(ScriptNames()), [](const auto& script) {
  std::string name = script.param;
  // Test names may not contain hyphens. Scripts named "a-b" and "a_b" would clash.
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace ember
