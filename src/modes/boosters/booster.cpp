/*
 * Maps each booster to its flag, price and label; BoosterFlag returns a reference, so callers can
 * both test and set it.
 */
#include "modes/boosters/booster.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/text/localization.h"

namespace ember {

bool& BoosterFlag(BoosterType type) {
  GameManager& game = GameManager::I();
  if (type == BoosterType::DMG) return game.BoostPower;
  return type == BoosterType::HP ? game.BoostHp : game.BoostKi;
}

// On map 2 the price is 2 * 10 + 50 = 70.
int BoosterPrice() { return DataManager::I().MapCurrent * 10 + 50; }

std::string BoosterPercent(BoosterType type) {
  // A talent value of 0.05 makes 25% for DMG and 35% for HP. KI has no figure of its own:
  // BoosterEffect answers for it before coming here.
  const float gain =
      type == BoosterType::DMG ? TalentValue(ETalent::DMG_BOOSTER) + 0.2f : TalentValue(ETalent::HP_BOOSTER) + 0.3f;
  return fmt::format("{:g}%", gain * 100);
}

std::string BoosterEffect(BoosterType type) {
  if (type == BoosterType::KI) return Localized("Other.FullKi");
  return fmt::format("+{} {}", BoosterPercent(type), type == BoosterType::DMG ? "DMG" : "HP");
}

}  // namespace ember
