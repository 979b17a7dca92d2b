/*
 * Builds team members at full HP from their first power level, taking a hero's stats from the
 * hero's record and boosters and an opponent's from the NPC formulas.
 */
#include "fight/data/base_char_info.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"

namespace ember {
namespace {

constexpr float kHpBoost = 1.3f;
constexpr float kStartingKiShare = 0.5f;

}  // namespace

BaseCharInfo BaseCharInfo::Hero(int hero, std::vector<CharacterInfo> powerLevels) {
  const GameManager& game = GameManager::I();
  const HeroDataRecord& record = HeroRecord(hero);
  BaseCharInfo member{hero, true, record.getLevel(), record.getRank_Upped(), std::move(powerLevels)};
  // Refers to the member's own copy, so the rank colour does not reach the shared data. An empty
  // list throws.
  CharacterInfo& data = member.levelPowerInfo.at(0);
  data.kiColor = game.color_Rank.at(ToInt(record.getRank()));
  // The talent counts only with the booster: at 0.2 the factor is 1.5, and 1000 HP become 1500.
  const float boost = game.BoostHp ? TalentValue(ETalent::HP_BOOSTER) + kHpBoost : 1;
  member.hp = member.maxHP = static_cast<int>(boost * static_cast<float>(data.getMaxHP(member.level)));
  member.maxKI = data.getMaxKI();
  member.ki = game.BoostKi ? member.maxKI : member.maxKI * kStartingKiShare;
  return member;
}

BaseCharInfo BaseCharInfo::Opponent(int row, std::vector<CharacterInfo> powerLevels) {
  // Fields not named keep their defaults, so an opponent starts with 0 KI.
  BaseCharInfo member{.charId = row, .levelPowerInfo = std::move(powerLevels)};
  const CharacterInfo& data = member.levelPowerInfo.at(0);
  member.hp = member.maxHP = data.getMaxHP_NPC();
  member.maxKI = data.getMaxKI_NPC();
  return member;
}

}  // namespace ember
