#include "data/talent_data.h"

#include <nlohmann/json.hpp>

#include "data/stored_record.h"

namespace ember {
namespace {

// Far beyond any table, and far enough from the end of an int to count on from.
constexpr int kHighestCount = 1'000'000;

}  // namespace

TalentData::TalentData() {
  for (int talent = 0; talent < kTalentCount; ++talent) talents.push_back({static_cast<ETalent>(talent)});
}

std::string ToJson(const TalentData& data) {
  using Json = nlohmann::ordered_json;
  Json talents = Json::array();
  for (const TalentDataNode& node : data.talents)
    talents.push_back({{"talent", ToInt(node.talent)}, {"level", node.level}});
  return Json{{"upgradeCount", data.upgradeCount}, {"upgradeSlot", data.upgradeSlot}, {"talents", talents}}.dump();
}

TalentData ParseTalentData(std::string_view text) {
  TalentData data;
  ReadJsonObject(text, [&](const Record& stored) {
    if (stored.Has("upgradeCount")) data.upgradeCount = IntWithin(stored["upgradeCount"], 0, kHighestCount);
    if (stored.Has("upgradeSlot")) data.upgradeSlot = IntWithin(stored["upgradeSlot"], 0, kHighestCount);
    if (!stored.Has("talents")) return;
    // Talents that the text does not list yet stay locked.
    int index = 0;
    for (const Record& node : stored["talents"].Items()) {
      if (index == kTalentCount || AsObject(node)["talent"].As<int>() != index) node.Fail("is out of order");
      data.talents[index++].level = IntWithin(node["level"], -1, kHighestCount);
    }
  });
  return data;
}

}  // namespace ember
