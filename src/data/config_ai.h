// How the computer opponent behaves; the row is the AI level.
#pragma once

#include <vector>

#include "data/zq_data_table.h"

namespace ember {

class Record;

// The fewest rows with which the table loads; more are accepted.
inline constexpr int kAILevelCount = 10;

// One row of the table. Read fills every member and refuses a rate outside 0 to 100, so a new rate
// also has to be listed where Read finds its keys.
struct ConfigAIRecord {
  int id = 0, diffcult = 0;
  float melee_range = 0, defend_move_range = 0, strong_atk_range = 0;  // World units.

  // Percentages.
  int defend_rate = 0, counter_atk_rate = 0, counter_strong_atk_rate = 0, counter_counter_rate = 0;
  int counter_block_rate = 0, block_counter_rate = 0;
  int melee_rate = 0, atk_combo_rate = 0, atk_strong_rate = 0, counter_tate = 0, stop_atk_rate = 0;
  int dash_counter_rate = 0, dash_atk_combo_rate = 0, dash_atk_strong_rate = 0, dash_atk_counter_rate = 0;
  int normal_skill_rate = 0, super_skill_rate = 0, ultra_skill_rate = 0, charge_rate = 0, transorm_rate = 0;

  float action_delay = 0;  // Seconds.

  // The row's own id, which need not equal its position.
  int PrimaryKey() const { return id; }
  void Read(const Record& record);
};

// Callers get pointers to the rows held here, not copies.
struct ConfigAI : ZQDataTable<ConfigAIRecord> {
  std::vector<const ConfigAIRecord*> GetAiLevel(int difficult) const;
};

}  // namespace ember
