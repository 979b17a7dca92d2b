/*
 * Finds the fighters that use an animation, and writes balance figures into the hero files. The
 * search loads each distinct data path and builds its answer as text. The stamping compares the
 * loaded data with the figures, gathers the differences of each hero into a JSON patch, and merges
 * it into the parsed source held by HeroFiles. Nothing reaches the disk until Save, after the last
 * hero has been worked out, so an exception before that leaves the files as they were.
 */
#include "content/fighter_tools.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "data/config_data_manager.h"
#include "engine/base/log.h"
#include "engine/resources/record.h"
#include "fight/data/character_info.h"

namespace ember {
namespace {

using Json = nlohmann::ordered_json;

// Lists heroes first, then opponents, in table order. A data file named by several rows is kept
// once, or its uses would be reported once per row.
std::vector<std::string> FighterDataPaths() {
  ConfigDataManager::I().Init();
  std::vector<std::string> paths;
  const auto add = [&](std::string path) {
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(std::move(path));
  };
  for (const HeroDataRecord& hero : Tables().configHeroData.records)
    for (const std::string& name : hero.useLevelDataWithRank ? hero.levelDataWithRanks : std::vector{hero.levelData})
      add(std::string(CharacterInfo::kHeroPrefix) + name);
  for (const ConfigFighterRecord& row : Tables().configFighterNPC.records)
    add(std::string(CharacterInfo::kOpponentPrefix) + row.GetLevelData().at(0));
  return paths;
}

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
std::string_view NameOfAsset(std::string_view path) { return path.substr(path.rfind('/') + 1); }

void NoteUses(std::string& log, std::string_view asset, const StrongSkillData& move, std::string_view which,
              std::string_view animation) {
  if (move.anim == animation) log += fmt::format("{}_{}/", asset, which);
  // Each matching entry adds its own mark, so an animation listed for two rank-ups shows up twice.
  for (const std::string& entry : move.anims)
    if (entry == animation) log += fmt::format("{}_{}s/", asset, which);
}

struct Balance {
  int hp = 0;
  std::vector<int> hits;
};

// The hero files as they stand, by the name of each hero they define.
class HeroFiles {
 public:
  explicit HeroFiles(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      // The reference is to the document inside the map, not to a copy, so the pointers taken from
      // it below stay good: a std::map does not move its values when more files are added.
      Json& json = files[entry.path()] = Json::parse(in, nullptr, true, /*ignore_comments=*/true);
      if (!json.contains("define")) continue;
      for (auto& [name, hero] : json["define"].items()) heroes[name] = {entry.path(), &hero};
    }
  }

  // The hero's definition, which is then written back by `Save`.
  Json* Edit(std::string_view name) {
    // Asking for a hero is what marks its file for writing, so call this only when there is a
    // change to make. The pointer belongs to this object.
    const auto found = heroes.find(std::string(name));
    if (found == heroes.end()) return nullptr;
    edited.insert(found->second.first);
    return found->second.second;
  }

  void Save() const {
    for (const std::filesystem::path& path : edited) {
      std::ofstream out(path);
      out << Layout(files.at(path)) << '\n';
      if (!out) throw std::runtime_error(fmt::format("{}: could not be written", path.string()));
    }
  }

 private:
  // One hero a line, as the files are laid out by hand.
  static std::string Layout(const Json& json) {
    // The separator is a bare line break before the first hero and gains a comma afterwards, so no
    // comma trails the last one.
    if (!json.contains("define")) return json.dump(2);
    std::string text = "{\"define\": {";
    const char* separator = "\n";
    for (const auto& [name, hero] : json["define"].items()) {
      text += fmt::format("{}  {}: {}", separator, Json(name).dump(), Compact(hero));
      separator = ",\n";
    }
    return text + "\n}}";
  }

  // Writes a value on one line with a space after each comma and colon, as in {"a": 1, "b": [2,
  // 3]}. The text starts with its bracket, so a size above 1 means an item came before and a comma
  // is due. Keys go through dump to be quoted and escaped.
  static std::string Compact(const Json& value) {
    if (value.is_object()) {
      std::string text = "{";
      for (const auto& [key, member] : value.items())
        text += fmt::format("{}{}: {}", text.size() > 1 ? ", " : "", Json(key).dump(), Compact(member));
      return text + "}";
    }
    if (value.is_array()) {
      std::string text = "[";
      for (const Json& item : value) text += fmt::format("{}{}", text.size() > 1 ? ", " : "", Compact(item));
      return text + "]";
    }
    return value.dump();
  }

  // Owns the documents that the pointers in heroes lead into, so an entry must not be replaced or
  // erased once the constructor is done.
  std::map<std::filesystem::path, Json> files;
  std::map<std::string, std::pair<std::filesystem::path, Json*>> heroes;
  std::set<std::filesystem::path> edited;
};

}  // namespace

std::string FightersUsingAnimation(std::string_view animation) {
  std::string log;
  for (const std::string& path : FighterDataPaths()) {
    const CharacterInfo& data = CharacterInfo::Load(path);
    NoteUses(log, NameOfAsset(path), data.ultimateMoveData, "kame", animation);
    NoteUses(log, NameOfAsset(path), data.ultraMoveData, "ultra", animation);
  }
  return log;
}

int StampHeroBalance(const Record& balance, const std::filesystem::path& heroFolder) {
  std::map<ERank, Balance> byRank;
  for (const Record& entry : balance.Items()) {
    Balance figures;
    entry.Required("hp", figures.hp);
    entry.Required("hits", figures.hits);
    // emplace leaves an existing key alone, unlike assignment.
    byRank.emplace(entry["rank"].AsChoice<ERank>(kRankNames), std::move(figures));  // The first of a rank holds.
  }

  ConfigDataManager::I().Init();
  HeroFiles files(heroFolder);
  int changed = 0;
  for (const HeroDataRecord& hero : Tables().configHeroData.records) {
    const auto figures = byRank.find(hero.ranks.at(0));
    if (figures == byRank.end()) continue;
    Json change = Json::object();
    const CharacterInfo& data = CharacterInfo::Load(std::string(CharacterInfo::kHeroPrefix) + hero.levelData);
    if (data.maxHP != figures->second.hp) change["maxHP"] = figures->second.hp;
    // With 6 blows and 4 figures, the first 4 are stamped and a warning is logged; figures beyond
    // the last blow are ignored without one.
    const std::size_t blows = std::min(data.hitDataList.size(), figures->second.hits.size());
    if (blows < data.hitDataList.size())
      LogWarning("{}: the balance of its rank has {} hits for {} blows", hero.levelData, blows,
                 data.hitDataList.size());
    for (std::size_t k = 0; k < blows; ++k) {
      const HitData& hit = data.hitDataList[k];
      if (hit.dame == figures->second.hits[k]) continue;
      // Indexing creates the missing objects on the way, giving a patch such as {"hitDataList":
      // {"COUNTER": {"dame": 12}}}.
      change["hitDataList"][std::string(NameOf(hit.index))]["dame"] = figures->second.hits[k];
    }
    // Leaving here keeps an unchanged hero out of the count and its file out of Save.
    if (change.empty()) continue;
    Json* source = files.Edit(hero.levelData);
    if (!source) throw std::runtime_error(fmt::format("no file of {} defines {}", heroFolder.string(), hero.levelData));
    // A merge patch goes down through nested objects and replaces only the members it names, so
    // the hero's other fields and the other values of a hit stay.
    source->merge_patch(change);
    ++changed;
  }
  files.Save();
  return changed;
}

}  // namespace ember
