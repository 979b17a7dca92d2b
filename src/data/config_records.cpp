/*
 * Fills the records of the plain tables from parsed rows. Each Read wraps its row in a RowReader,
 * hands over the members under their keys and ends with Finish. Opponents and missions also take
 * their row number: the first builds names from it, the second checks its id against it.
 */
#include "data/config_records.h"

#include "data/row_reader.h"

namespace ember {

void ConfigBattleMapRecord::Read(const Record& record) {
  RowReader fields(record);
  fields.Required("id", id);
  fields.Required("name", name);
  fields.Required("templateName", templateName);
  fields.Finish();
}

std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
  // The parts are copied into strings, so the result does not depend on this record. "E3,E4" gives
  // "E3" and "E4".
  const std::vector<std::string_view> parts = Split(level_data, ',');
  return {parts.begin(), parts.end()};
}

void ConfigFighterRecord::Read(const Record& record, int row) {
  const int number = row + 1;
  // Rows count from 0 and these names from 1, so row 0 gets "Enemy1", "ENEMY 1", "e1" and "E1".
  // They must be set before the reads below, which would otherwise be overwritten.
  name = fmt::format("Enemy{}", number);
  name_show = fmt::format("ENEMY {}", number);
  skin_name = fmt::format("e{}", number);
  level_data = fmt::format("E{}", number);

  RowReader fields(record);
  fields.Value("name_show", name_show);
  fields.Choice("rank", rank, kRankNames);
  fields.Value("name", name);
  fields.Value("skin_name", skin_name);
  // Built from skin_name as just read, and before the row's own image: skin "e3" gives
  // "portraits/e3".
  image = "portraits/" + skin_name;
  fields.Value("image", image);
  fields.Value("level_data", level_data);
  fields.Value("ai_level", ai_level);
  fields.Value("unlock_price", unlock_price);
  fields.OptionalChoice("price_type", price_type, kCurrencyNames);
  fields.Finish();
}

void ConfigGameModeRecord::Read(const Record& record) {
  RowReader fields(record);
  fields.Required("id", id);
  fields.Required("name", name);
  fields.Required("reward", reward);
  fields.Value("limit_time", limit_time);
  fields.Value("trainer_img", trainer_img);
  fields.Required("rule", rule);
  fields.Required("difficult", difficult);
  fields.Finish();
}

void ConfigDailyMissionRecord::Read(const Record& record, int row) {
  RowReader fields(record);
  // The names stand in the order of EView's enumerators, as those below follow TypeMission; change
  // both together.
  fields.Choice("eView", eView,
                "CASINO CONVERT HEROES TOURNAMENT CAMPAIGN CHEST COIN LIFE GEM ONLINE_REWARD FREE_REWARD SPLIT MERGE");
  fields.Choice("idMission", idMission,
                "STORY_MODE_NORMAL TOURNAMENT VIDEOADS CASINO CHEST_EPIC CHEST_COMMON ONLINE_GIFT UPGRADE_HERO "
                "UNLOCK_HERO CONVERT_CARD REVIVE LOGIN ALL STORY_MODE_HARD SPLIT MERGE");
  fields.Required("desciption", desciption);
  fields.Required("target", target);
  fields.Required("reward", reward);
  fields.Choice("reward_type", reward_type, kCurrencyNames);
  fields.Finish();
  // UPGRADE_HERO is number 7 and so belongs on row 7, counted from 0. This also rules out two rows
  // of one kind.
  if (ToInt(idMission) != row) record.Fail(fmt::format("must be row {}, the number of its kind", ToInt(idMission)));
  if (target < 1) record.Fail("needs a target of at least 1");
}

}  // namespace ember
