/*
 * Answers what a talent is worth at a level and what the next upgrade costs. Lookups by talent go
 * through Find, while the calls that depend on the player ask DataManager for the current level or
 * the number of upgrades made.
 */
#include "data/config_talent_data.h"

#include "data/data_manager.h"
#include "data/row_reader.h"

namespace ember {

// Gives null for a talent without a node, which callers turn into 0. If a talent is listed twice,
// the first node counts.
const ConfigTalentDataNode* ConfigTalentData::Find(ETalent talent) const {
  for (const ConfigTalentDataNode& node : talentDatas)
    if (node.talent == talent) return &node;
  return nullptr;
}

float ConfigTalentData::GetTalentValue(ETalent talent, int level) const {
  const ConfigTalentDataNode* node = Find(talent);
  // With three values, levels 0 to 2 are valid; a locked talent's -1 fails the check.
  return node && level >= 0 && level < static_cast<int>(node->values.size()) ? node->values[level] : 0;
}

float ConfigTalentData::GetTalentValue(ETalent talent) const {
  return GetTalentValue(talent, DataManager::I().GetTalentLevel(talent));
}

float ConfigTalentData::GetTalentMax(ETalent talent) const {
  const ConfigTalentDataNode* node = Find(talent);
  return node ? node->GetMax() : 0;
}

int ConfigTalentData::GetTalentMaxLevel(ETalent talent) const {
  const ConfigTalentDataNode* node = Find(talent);
  // Levels start at 0, so five values end at level 4.
  return node ? static_cast<int>(node->values.size()) - 1 : 0;
}

bool ConfigTalentData::IsTalentMaxLevel(ETalent talent) const {
  return DataManager::I().GetTalentLevel(talent) >= GetTalentMaxLevel(talent);
}

int ConfigTalentData::UpgradeCoin() const {
  const auto upgrades = static_cast<float>(DataManager::I().GetTalentUpgradeCount());
  // Grows evenly with the upgrades made: base 1000, rate 0.5 and 4 upgrades give 1000 + 2000 =
  // 3000. The cast drops any fraction of the surcharge.
  const float surcharge = upCoinRate * static_cast<float>(upgradeCoinBase) * upgrades;
  return SaturatingAdd(upgradeCoinBase, static_cast<std::int64_t>(surcharge));
}

int ConfigTalentData::MaxTalentsUpgrade() const {
  std::size_t upgrades = 0;
  // The value at level 0 counts too, because a locked talent starts at -1: five values take five
  // upgrades.
  for (const ConfigTalentDataNode& node : talentDatas) upgrades += node.values.size();
  return static_cast<int>(upgrades);
}

void ConfigTalentDataNode::Read(const Record& record) {
  RowReader fields(record);
  fields.Choice("talent", talent, kTalentNames);
  // The same key is read again as text, so name starts as the talent's own name before "name" is
  // read.
  fields.Required("talent", name);
  fields.Value("name", name);
  fields.Required("values", values);
  fields.Finish();
  // GetMax calls back(), which is undefined on an empty vector.
  if (values.empty()) record.Fail("needs at least one value");
}

void ConfigTalentData::Read(const Record& record) {
  RowReader fields(record);
  fields.Required("upgradeCoinBase", upgradeCoinBase);
  fields.Required("upCoinRate", upCoinRate);
  fields.Required("talentDatas", talentDatas);
  fields.Finish();
}

}  // namespace ember
