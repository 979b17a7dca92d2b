/*
 * Fills an AI row from its record and selects rows by difficulty. The percentages are listed once
 * as pairs of key and member pointer, so a single loop reads and checks them all, while the
 * identifiers, ranges and delay are read one by one.
 */
#include "data/config_ai.h"

#include <utility>

#include "data/row_reader.h"

namespace ember {
namespace {

// A new percentage needs a member in the record and an entry here; without the entry it is neither
// read nor checked. The keys must match the table's spelling exactly.
constexpr std::pair<std::string_view, int ConfigAIRecord::*> kRates[] = {
    {"defend_rate", &ConfigAIRecord::defend_rate},
    {"counter_atk_rate", &ConfigAIRecord::counter_atk_rate},
    {"counter_strong_atk_rate", &ConfigAIRecord::counter_strong_atk_rate},
    {"counter_counter_rate", &ConfigAIRecord::counter_counter_rate},
    {"counter_block_rate", &ConfigAIRecord::counter_block_rate},
    {"block_counter_rate", &ConfigAIRecord::block_counter_rate},
    {"melee_rate", &ConfigAIRecord::melee_rate},
    {"atk_combo_rate", &ConfigAIRecord::atk_combo_rate},
    {"atk_strong_rate", &ConfigAIRecord::atk_strong_rate},
    {"counter_tate", &ConfigAIRecord::counter_tate},
    {"stop_atk_rate", &ConfigAIRecord::stop_atk_rate},
    {"dash_counter_rate", &ConfigAIRecord::dash_counter_rate},
    {"dash_atk_combo_rate", &ConfigAIRecord::dash_atk_combo_rate},
    {"dash_atk_strong_rate", &ConfigAIRecord::dash_atk_strong_rate},
    {"dash_atk_counter_rate", &ConfigAIRecord::dash_atk_counter_rate},
    {"normal_skill_rate", &ConfigAIRecord::normal_skill_rate},
    {"super_skill_rate", &ConfigAIRecord::super_skill_rate},
    {"ultra_skill_rate", &ConfigAIRecord::ultra_skill_rate},
    {"charge_rate", &ConfigAIRecord::charge_rate},
    {"transorm_rate", &ConfigAIRecord::transorm_rate},
};

}  // namespace

void ConfigAIRecord::Read(const Record& record) {
  RowReader fields(record);
  fields.Required("id", id);
  fields.Required("diffcult", diffcult);
  fields.Required("melee_range", melee_range);
  fields.Required("defend_move_range", defend_move_range);
  fields.Required("strong_atk_range", strong_atk_range);
  fields.Required("action_delay", action_delay);
  for (const auto& [key, member] : kRates) {
    int& rate = this->*member;
    // Writes through the reference into this row, so the check below sees the value just read.
    // Both 0 and 100 pass, while 101 fails under its own key.
    fields.Required(key, rate);
    if (rate < 0 || rate > 100) record[key].Fail("is no percentage");
  }
  // Stays last, after every field has been asked for.
  fields.Finish();
}

// The pointers lead into `records` and hold only until that vector is changed or loaded again.
// Rows keep the table's order, and a difficulty that no row has gives an empty list.
std::vector<const ConfigAIRecord*> ConfigAI::GetAiLevel(int difficult) const {
  std::vector<const ConfigAIRecord*> found;
  for (const ConfigAIRecord& record : records)
    if (record.diffcult == difficult) found.push_back(&record);
  return found;
}

}  // namespace ember
