/*
 * Runs the content editing tools by name on a temporary copy of the tables, then checks the files
 * they wrote or the text they printed. The fixture builds the copy before a test and deletes it
 * afterwards, so the real sources stay as they were. Failure cases read a file before and after
 * the call, since a tool that throws has to leave its target exactly as it found it.
 */
#include "content/editing.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "driver/source_folder.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A copy of the sources that a tool may change, of its own to each test: the shards of a run start at once, and may
// share a random seed.
class Editing : public testing::Test {
 protected:
  // The process id keeps shards apart and the test name keeps tests of one process apart, so no
  // two running tests share a folder.
  Editing()
      : assets(fs::temp_directory_path() /
               fmt::format("editing-{}-{}", getpid(), testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // A folder left by an earlier process with the same id has to go first, because the copy below
    // does not overwrite and would throw on a file that exists.
    fs::remove_all(assets);
    fs::create_directories(assets);
    fs::copy(SourceFolder() / "assets/tables", assets / "tables", fs::copy_options::recursive);
  }
  ~Editing() override { fs::remove_all(assets); }

  static void Run(std::string_view name, const fs::path& folder, const std::vector<std::string>& arguments = {}) {
    // Returning from the loop is the normal way out. FAIL is reached when no tool has the name,
    // and it ends this helper, not the calling test.
    for (const EditingTool& tool : EditingTools())
      if (name == tool.name) return tool.run(folder, arguments);
    FAIL() << "no tool " << name;
  }

  // Gives an empty string when the file cannot be opened, so a missing table shows up as a parse
  // error in Table.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  nlohmann::json Table(std::string_view file) const { return nlohmann::json::parse(Read(assets / file)); }

  fs::path assets;
};

TEST_F(Editing, NamesEveryOpponentAfterItsRowAndEveryTalentAfterItself) {
  Run("enemy-names", assets);
  const nlohmann::json records = Table("tables/DataTable/ConfigFighter.json").at("records");
  EXPECT_EQ(records[0].at("name"), "Enemy1");
  // Names count from one while rows count from zero, so row 59 becomes number 60.
  EXPECT_EQ(records[59].at("name_show"), "ENEMY 60");
  EXPECT_EQ(records[59].at("skin_name"), "e60");
  EXPECT_EQ(records[59].at("level_data"), "E60");
  EXPECT_EQ(records[0].at("rank"), "d");

  Run("talent-names", assets);
  const nlohmann::json talents = Table("tables/DataTable/ConfigTalentData.json");
  for (const nlohmann::json& node : talents.at("talentDatas")) EXPECT_EQ(node.at("name"), node.at("talent"));
}

TEST_F(Editing, StampsHeroBalanceByStartingRankAndChangesNothingWhenItCannot) {
  const fs::path heroes = assets / "tables/CharacterInfo/Hero/heroes.json";
  const std::string before = Read(heroes);
  // Rank and hp match the accepted file below; the two hits in place of 64 are what makes the tool
  // throw.
  std::ofstream(assets / "short.json") << R"([{"rank": "D", "hp": 321, "hits": [1, 2]}])";
  EXPECT_THROW(Run("set-hero-data", assets, {(assets / "short.json").string()}), std::runtime_error);
  EXPECT_EQ(Read(heroes), before);
  // The temporary path is a copy, so appending to it leaves heroes unchanged. No half-finished
  // sibling may stay behind after the failure.
  EXPECT_FALSE(fs::exists(fs::path(heroes) += ".new"));

  // All 64 hits carry 7, so the check on ULTRA_MOVE holds whichever entry belongs to that move.
  std::ofstream(assets / "balance.json")
      << nlohmann::json::array({{{"rank", "D"}, {"hp", 321}, {"hits", std::vector<int>(64, 7)}}}).dump();
  Run("set-hero-data", assets, {(assets / "balance.json").string()});
  const nlohmann::json defined = Table("tables/CharacterInfo/Hero/heroes.json").at("define");
  EXPECT_EQ(defined.at("H0").at("maxHP"), 321);  // Cinder starts at D.
  EXPECT_EQ(defined.at("H0").at("hitDataList").at("ULTRA_MOVE").at("dame"), 7);
  EXPECT_EQ(defined.at("H1").at("maxHP"), 370);  // Gale starts at B, which the file leaves out.
}

TEST_F(Editing, MakesEveryFifthLevelABossAndLeavesABrokenRouteAlone) {
  const fs::path maps = assets / "templates/ui/Map/maps.xml";
  fs::create_directories(maps.parent_path());
  std::string route;
  // Builds "0 0 0 Foe, 10 0 1 Foe" and so on up to level 14. Each node starts as Foe, so the other
  // kinds found later must come from the tool.
  for (int level = 0; level < 15; ++level) route += fmt::format("{}{} 0 {} Foe", level ? ", " : "", level * 10, level);
  std::ofstream(maps) << fmt::format(R"(<Templates><ChapterMap id="Map1" route="{}"/></Templates>)", route);
  testing::internal::CaptureStdout();
  Run("map-nodes", assets);
  EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("3_3 4_4_Boss 5_5"));
  const std::string fixed = Read(maps);
  EXPECT_THAT(fixed, HasSubstr("40 0 4 Boss, 50 0 5 Foe"));
  // Level 14 is a fifth level too, but as the last of the route it becomes Lord. The closing quote
  // in the pattern proves that nothing follows it.
  EXPECT_THAT(fixed, HasSubstr("140 0 14 Lord\""));

  // This node has three fields where the route above has four.
  std::ofstream(maps) << R"(<Templates><ChapterMap id="Map1" route="0 0 Foe"/></Templates>)";
  const std::string broken = Read(maps);
  EXPECT_THROW(Run("map-nodes", assets), std::runtime_error);
  EXPECT_EQ(Read(maps), broken);
}

TEST_F(Editing, FindsTheFightersWhoseStrongMovesPlayAnAnimation) {
  testing::internal::CaptureStdout();
  Run("anim-miss", assets, {"Skill_Beam_Fist"});
  const std::string log = testing::internal::GetCapturedStdout();
  EXPECT_THAT(log, HasSubstr("H0_kame/"));  // Cinder's beam.
  EXPECT_THAT(log, testing::Not(HasSubstr("_ultra/H0")));
  EXPECT_THROW(Run("anim-miss", assets, {}), std::invalid_argument);
}

}  // namespace
}  // namespace ember
