/*
 * Reads fighter data from content tables and keeps each table in a map under its path. The lookups
 * by hero, level data and opponent build a path and end in Load, which parses a table on its first
 * request and afterwards returns the kept one. Callers share these objects by reference, and
 * change a copy where they need other values.
 */
#include "fight/data/character_info.h"

#include <algorithm>
#include <map>

#include "data/config_data_manager.h"
#include "engine/resources/resources.h"

namespace ember {
namespace {

struct LoadedFighters {
  // A map keeps its elements in place as others are added, so references from Load stay valid. The
  // transparent comparison lets find take a string_view.
  std::map<std::string, CharacterInfo, std::less<>> byPath;
};

// The hits are members named after their slots, so that a record can change one hit of the record that it extends.
std::vector<HitData> ReadHits(const Record& hits) {
  std::vector<HitData> list;
  for (const auto& [name, record] : hits.Members()) {
    list.push_back(record.As<HitData>());
    try {
      list.back().index = static_cast<HitDataIndexName>(ParseChoice(name, kHitSlotNames));
    } catch (const ContentError& error) {
      // Reports an unknown slot name through the hit's own record, so that the error belongs to
      // that entry.
      record.Fail(error.what());
    }
  }
  std::sort(list.begin(), list.end(), [](const HitData& a, const HitData& b) { return a.index < b.index; });
  return list;
}

}  // namespace

const CharacterInfo& CharacterInfo::Load(std::string_view path) {
  auto& loaded = RunState<LoadedFighters>().byPath;
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  // The table is parsed before emplace runs, so data that throws leaves no entry behind.
  return loaded.emplace(path, Resources::I().Table(path).As<CharacterInfo>()).first->second;
}

const CharacterInfo& CharacterInfo::OfHero(int hero) { return OfHeroData(HeroRecord(hero).getLevelData()); }

const CharacterInfo& CharacterInfo::OfHeroData(std::string_view levelData) {
  return Load(std::string(kHeroPrefix).append(levelData));
}

const CharacterInfo& CharacterInfo::OfOpponent(int row) {
  // Uses the first of the opponent's level data; at throws if there is none.
  return Load(std::string(kOpponentPrefix) + EnemyRecord(row).GetLevelData().at(0));
}

const HitData* CharacterInfo::FindHit(HitDataIndexName slot) const {
  for (const HitData& hit : hitDataList)
    if (hit.index == slot) return &hit;
  // A caller has to expect null for a slot without a hit.
  return nullptr;
}

void CharacterInfo::Read(const Record& record) {
  // Required fields must be present, while a field read with Value may be left out and then keeps
  // its default, such as 5 for coolDownKame.
  record.Required("fighterName", fighterName);
  record.Value("ID", ID);
  record.Required("maxHP", maxHP);
  record.Value("def", def);
  record.Value("coolDownKame", coolDownKame);
  record.Value("coolDownUltra", coolDownUltra);
  record.Required("moveSpd", moveSpd);
  record.Value("kiColor", kiColor);
  record.Required("energy", energy);
  record.Value("animIdle", animIdle);
  record.Required("normalMoveData", normalMoveData);
  record.Required("ultimateMoveData", ultimateMoveData);
  record.Required("ultraMoveData", ultraMoveData);
  record.Required("superMoveData", superMoveData);
  record.Required("chargeEnergyData", chargeEnergyData);
  record.Required("atkData", atkData);
  record.Required("counterStateData", counterStateData);
  record.Required("dashStateData", dashStateData);
  record.Required("soundData", soundData);
  hitDataList = ReadHits(record["hitDataList"]);
  if (maxHP < 1) record["maxHP"].Fail("must be 1 or more");
  // Extra combo steps are accepted; too few are refused here, before a fight could ask for a
  // missing one.
  if (atkData.size() < kComboSteps) record["atkData"].Fail(fmt::format("needs {} combo steps", kComboSteps));
}

}  // namespace ember
