/*
 * Command-line tools that rewrite the content's source files in bulk, or search the fighters'
 * data. EditingTools lists them with their help texts, and each tool gets the assets folder and
 * its arguments. An editing tool reads a whole source file, changes it in memory and writes it
 * only at the end, so an error on the way leaves the file as it was. Tools that need the fighters'
 * data also start the game's loaders through WithGameData, and so see the content as it was last
 * built, not source edits made since.
 */
#include "content/editing.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "core/game_config.h"
#include "data/config_data_manager.h"
#include "driver/driver.h"
#include "fight/data/character_info.h"

namespace ember {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr const char* kFighterTable = "tables/DataTable/ConfigFighter.json";
constexpr const char* kTalentTable = "tables/DataTable/ConfigTalentData.json";
constexpr const char* kHeroData = "tables/CharacterInfo/Hero/heroes.json";
constexpr const char* kChapterMaps = "templates/ui/Map/maps.xml";

// Takes the rank's value as a position in the space-separated kRankNames: a value of 2 reads three
// words and keeps the third.
std::string RankName(ERank rank) {
  std::istringstream names{std::string(kRankNames)};
  std::string name;
  for (int i = 0; i <= ToInt(rank); ++i) names >> name;
  return name;
}

// Puts the file's path in front of both kinds of failure, as the parser's own message does not
// name the file. Json is the ordered kind, so members keep their order when a table is written
// back.
Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  try {
    return Json::parse(in);
  } catch (const Json::parse_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

// The layout of the tables: the members one a line, and a list or a map of records with one record a line.
std::string Layout(const Json& document) {
  std::ostringstream out;
  out << "{";
  bool first = true;
  for (const auto& [key, value] : document.items()) {
    // Dumping the key as a JSON string adds the quotes and escapes what needs it.
    out << (first ? "\n" : ",\n") << "  " << Json(key).dump() << ": ";
    first = false;
    // The first element alone decides the layout of the list. Empty lists and lists of plain
    // values stay on the member's line.
    if (value.is_array() && !value.empty() && value.front().is_object()) {
      out << "[";
      for (std::size_t i = 0; i < value.size(); ++i) out << (i ? ",\n    " : "\n    ") << value[i].dump();
      out << "\n  ]";
    } else if (value.is_object() && !value.empty() && value.begin()->is_object()) {
      out << "{";
      bool firstEntry = true;
      for (const auto& [name, entry] : value.items()) {
        out << (firstEntry ? "\n    " : ",\n    ") << Json(name).dump() << ": " << entry.dump();
        firstEntry = false;
      }
      out << "\n  }";
    } else {
      out << value.dump();
    }
  }
  out << "\n}\n";
  return out.str();
}

// Writes every file beside itself first, and then puts them all in place, so that a failure leaves the sources be.
void WriteAll(const std::map<fs::path, std::string>& files) {
  for (const auto& [file, text] : files) {
    // `+=` appends to the file name without a separator, so heroes.json is written as
    // heroes.json.new in the same folder. The stream closes at the end of each turn, before any
    // renaming starts.
    std::ofstream out(fs::path(file) += ".new");
    out << text;
    // A file that could not be opened is caught here as well, since the stream is then already in
    // a failed state.
    if (!out.flush()) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  }
  for (const auto& [file, text] : files) {
    fs::rename(fs::path(file) += ".new", file);
    fmt::print("wrote: {}\n", file.string());
  }
}

void WriteTables(const std::map<fs::path, Json>& files) {
  std::map<fs::path, std::string> texts;
  // Every document is laid out before the first file is written, so a failure in the layout
  // touches nothing on disk.
  for (const auto& [file, document] : files) texts[file] = Layout(document);
  WriteAll(texts);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void NeedArguments(const std::vector<std::string>& arguments, std::size_t count, std::string_view tool) {
  if (arguments.size() != count)
    throw std::invalid_argument(fmt::format("{} takes {} argument(s); see ./dev content {} --help", tool, count, tool));
}

// The game's own loaders read the content that the build baked from these sources.
template <class Body>
void WithGameData(const Body& body) {
  Driver driver;
  driver.LaunchWithoutScene();
  ConfigDataManager::I().Init();
  body();
  driver.Kill();
}

// The names come from the row's position alone, so a row inserted or moved renames all the rows
// that shift. Only the table changes: skins and data files that go by the old names have to be
// renamed separately.
void SetEnemyNames(const fs::path& assets, const std::vector<std::string>& arguments) {
  NeedArguments(arguments, 0, "enemy-names");
  const fs::path file = assets / kFighterTable;
  Json table = ReadJson(file);
  Json& records = table.at("records");
  for (std::size_t row = 0; row < records.size(); ++row) {
    // Rows count from 0 and names from 1: row 11 becomes Enemy12, ENEMY 12, e12 and E12.
    const std::size_t n = row + 1;
    records[row]["name"] = fmt::format("Enemy{}", n);
    records[row]["name_show"] = fmt::format("ENEMY {}", n);
    records[row]["skin_name"] = fmt::format("e{}", n);
    records[row]["level_data"] = fmt::format("E{}", n);
  }
  WriteTables({{file, table}});
  fmt::print("records: {}\n", records.size());
}

void NameTalents(const fs::path& assets, const std::vector<std::string>& arguments) {
  NeedArguments(arguments, 0, "talent-names");
  const fs::path file = assets / kTalentTable;
  Json table = ReadJson(file);
  // `at` throws when an entry has no talent, and that happens before anything is written.
  for (Json& node : table.at("talentDatas")) node["name"] = node.at("talent");
  WriteTables({{file, table}});
  fmt::print("talents: {}\n", table.at("talentDatas").size());
}

// Joins one entry for each use of the animation, with a slash after it. The ending tells where it
// was found: _kame and _ultra for the single animation of the ultimate and ultra moves, _kames and
// _ultras for their lists. A fighter can appear several times, and the text is empty when no move
// plays the animation.
std::string AnimMissLog(const std::string& animation) {
  std::string log;
  const auto check = [&](const std::string& name, const CharacterInfo& data) {
    if (data.ultimateMoveData.anim == animation) log += name + "_kame/";
    for (const std::string& anim : data.ultimateMoveData.anims)
      if (anim == animation) log += name + "_kames/";
    if (data.ultraMoveData.anim == animation) log += name + "_ultra/";
    for (const std::string& anim : data.ultraMoveData.anims)
      if (anim == animation) log += name + "_ultras/";
  };
  for (const HeroDataRecord& hero : Tables().configHeroData.records)
    check(hero.levelData, CharacterInfo::OfHeroData(hero.levelData));
  for (const ConfigFighterRecord& enemy : Tables().configFighterNPC.records) {
    // Only the first of an enemy's level data is searched, under the name with AI_ in front.
    const std::string name = "AI_" + enemy.GetLevelData().at(0);
    check(name, CharacterInfo::Load("CharacterInfo/" + name));
  }
  return log;
}

void AnimMiss(const fs::path& /*assets*/, const std::vector<std::string>& arguments) {
  NeedArguments(arguments, 1, "anim-miss");
  WithGameData([&] { fmt::print("info: {}\n", AnimMissLog(arguments[0])); });
}

// The balance file: [{"rank": "D", "hp": 300, "hits": [12, 14, ...]}, ...], one line per starting rank.
void SetHeroData(const fs::path& assets, const std::vector<std::string>& arguments) {
  NeedArguments(arguments, 1, "set-hero-data");
  const Json balance = ReadJson(arguments[0]);
  const fs::path file = assets / kHeroData;
  Json heroes = ReadJson(file);
  Json& defined = heroes.at("define");
  int stamped = 0;
  WithGameData([&] {
    for (const HeroDataRecord& hero : Tables().configHeroData.records) {
      const std::string rank = RankName(hero.ranks.at(0));
      const auto row = std::find_if(balance.begin(), balance.end(),
                                    [&](const Json& line) { return line.at("rank").get<std::string>() == rank; });
      // A hero whose starting rank has no line in the balance file, or that has no entry in
      // heroes.json, is left as it is and not counted. The test also keeps defined[...] below from
      // adding a new entry.
      if (row == balance.end() || !defined.contains(hero.levelData)) continue;
      const CharacterInfo& data = CharacterInfo::OfHeroData(hero.levelData);
      const Json& hits = row->at("hits");
      // More hits than the hero needs are allowed: with 6 in the line and 4 in the hero's data,
      // the last two are ignored. Too few stop the tool before the file is written.
      if (hits.size() < data.hitDataList.size())
        throw std::runtime_error(fmt::format("{}: the rank {} has {} hits, and the hero {} needs {}", arguments[0],
                                             rank, hits.size(), hero.levelData, data.hitDataList.size()));
      Json& asset = defined[hero.levelData];
      asset["maxHP"] = row->at("hp").get<int>();
      // Hits are matched by their order in the loaded data but stored under their names, so the
      // order of the balance line has to follow hitDataList.
      for (std::size_t k = 0; k < data.hitDataList.size(); ++k)
        asset["hitDataList"][std::string(NameOf(data.hitDataList[k].index))]["dame"] = hits[k].get<int>();
      ++stamped;
    }
  });
  WriteTables({{file, heroes}});
  fmt::print("heroes: {}\n", stamped);
}

// The kind of a level's node follows from its place: the fifth and the tenth levels are bosses, the last the lord.
std::string_view KindOfLevel(int level) {
  // Levels count from 0, so level 4 is a boss (4 % 5 = 4) and level 5 a foe. The last level is
  // tested first, because it can also meet the rule for bosses.
  if (level == kLevelsPerChapter - 1) return "Lord";
  return level % 5 == 4 ? "Boss" : "Foe";
}

// Each chapter's route lists its levels as "x y opponent kind"; the tool sets every kind by the rule, and names the
// nodes as level_opponent, with _Boss after a boss's.
void ResetMapNodes(const fs::path& assets, const std::vector<std::string>& arguments) {
  NeedArguments(arguments, 0, "map-nodes");
  const fs::path file = assets / kChapterMaps;
  const std::string text = ReadText(file);
  static const std::regex kRoute(R"((\broute=")([^"]*)("))");
  // Group 1 is everything before the kind, with its spacing, and holds the opponent as group 2;
  // group 3 is the old kind and group 4 the space after it. As level 4, "120 -40 7 Foe" becomes
  // "120 -40 7 Boss" and is listed as 4_7_Boss.
  static const std::regex kLevel(R"(^(\s*-?\d+\s+-?\d+\s+(\d+)\s+)(\w+)(\s*)$)");
  std::string result;
  int maps = 0;
  // Marks how far the source text has been copied. Only what stands between the quotes of a route
  // is replaced, so the rest of the XML stays as it was.
  auto last = text.cbegin();
  for (std::sregex_iterator route(text.begin(), text.end(), kRoute), end; route != end; ++route, ++maps) {
    result.append(last, (*route)[2].first);
    std::string levels = (*route)[2].str(), rewritten;
    std::vector<std::string> names;
    std::size_t start = 0;
    // `<=` lets an empty entry through to the match, which refuses it: an empty route or a comma
    // at the end is an error. After the last entry, start is one past the size and the loop ends.
    for (int level = 0; start <= levels.size(); ++level) {
      const std::size_t comma = std::min(levels.find(',', start), levels.size());
      const std::string entry = levels.substr(start, comma - start);
      std::smatch parts;
      if (!std::regex_match(entry, parts, kLevel) || level >= kLevelsPerChapter)
        throw std::runtime_error(fmt::format("{}: chapter {} has a level that is not \"x y opponent kind\": '{}'",
                                             file.string(), maps + 1, entry));
      const std::string_view kind = KindOfLevel(level);
      rewritten += parts[1].str() + std::string(kind) + parts[4].str() + (comma < levels.size() ? "," : "");
      names.push_back(fmt::format("{}_{}{}", level, parts[2].str(), kind == "Foe" ? "" : "_Boss"));
      start = comma + 1;
    }
    // Too many levels were refused in the loop, so this catches a route with too few.
    if (names.size() != kLevelsPerChapter)
      throw std::runtime_error(fmt::format("{}: chapter {} has {} levels", file.string(), maps + 1, names.size()));
    result += rewritten;
    last = (*route)[2].second;
    fmt::print("chapter {}: {}\n", maps + 1, fmt::join(names, " "));
  }
  result.append(last, text.cend());
  // Reached only when every chapter passed, so one bad route leaves the whole file unchanged, even
  // though earlier chapters have been printed.
  WriteAll(std::map<fs::path, std::string>{{file, result}});
  fmt::print("maps: {}\n", maps);
}

}  // namespace

const std::vector<EditingTool>& EditingTools() {
  static const std::vector<EditingTool> tools{
      {"anim-miss", "ANIMATION", "list the fighters whose ultimate or ultra move plays this animation", AnimMiss},
      {"set-hero-data", "BALANCE.json",
       "stamp the HP and the damage of each hit into every hero's data, by the hero's starting rank", SetHeroData},
      {"enemy-names", "", "name every opponent after its row: Enemy1, ENEMY 1, skin e1, data E1", SetEnemyNames},
      {"talent-names", "", "name every talent entry after its talent", NameTalents},
      {"map-nodes", "", "make every fifth level of a chapter map a boss and the last its lord, and list the nodes",
       ResetMapNodes},
  };
  return tools;
}

}  // namespace ember
