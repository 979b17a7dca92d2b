// The formulas of CharacterInfo and HitData. The order of the operations is part of each: they run in single precision
// and truncate.
#include <algorithm>
#include <cmath>

#include "battle/in_game_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "fight/base_character.h"
#include "fight/data/character_info.h"

namespace ember {
namespace {

using Option = HeroDataRecord::Option;

constexpr float kTutorialKi = 300;
constexpr int kLeastOpponentHP = 100, kTutorialOpponentHP = 400;
constexpr int kHardHPFactor = 2, kHardDamageFactor = 5;

// Truncates towards zero, so a tenth of 105 gives 10, not 10.5.
int Times(float factor, int value) { return static_cast<int>(factor * static_cast<float>(value)); }
float Bonus(int hero, float value, Option option) { return GameManager::I().GetValueBonus(hero, value, option); }
int RankUps(int hero) { return HeroRecord(hero).getRank_Upped(); }

// HP rises with the square of the level: maxHP 100 at level 10 gives 100 + 10 * 10 = 200 inside,
// then 100 + 10 * 20 = 300. A rank-up adds half of that, here 150. Both tenths are truncated
// before the level multiplies them, so rearranging the terms changes the result.
int HeroHP(const CharacterInfo& info, int level, int rankUps) {
  const int hp = info.maxHP + level * Times(0.1f, info.maxHP + level * Times(0.1f, info.maxHP));
  return hp + static_cast<int>(Bonus(info.ID, static_cast<float>(hp), Option::HP)) + Times(0.5f, rankUps * hp) +
         static_cast<int>(TalentValue(ETalent::STRENGTH));
}

// Adds one percent of the base speed for every level, so 200 becomes 220 at level 10. The bonus is
// worked out from the speed without the levels, unlike those for HP and damage.
float HeroSpeed(int hero, float speed, int level) {
  return Bonus(hero, speed, Option::Speed) + (speed * static_cast<float>(level) * 0.01f + speed);
}

// Grows like HP but in floats, truncated once at the end: dame 100 at level 10 gives a base of
// 300, and 450 after the factor 1.5. One rank-up adds 30 percent of the base, which makes it 585.
// POWER is a share of the base, while STRENGTH in HeroHP is a number of points.
int HeroDamage(int dame, int level, int hero, int rankUps) {
  const auto d = static_cast<float>(dame), l = static_cast<float>(level);
  const float base = (d * 0.1f * l + d) * 0.1f * l + d;
  return static_cast<int>(1.5f * (base + Bonus(hero, base, Option::Damge) + base * 0.3f * static_cast<float>(rankUps) +
                                  base * TalentValue(ETalent::POWER)));
}

int TotalDamage(const CharacterInfo& info, int level, int rankUps) {
  int total = 0;
  for (const HitData& hit : info.hitDataList) total += HeroDamage(hit.dame, level, info.ID, rankUps);
  return total;
}

bool InTournament() { return GameManager::I().gameMode == GameMode::TOURNAMENT; }
int Round() { return DataManager::I().tournamentData.roundCurrent; }
int RoundBonus() { return 50 * Round(); }

// Half as much again for every round.
int ScaledByRound(int value, float firstRoundFactor) {
  // Outside the rounds the value stays as it is. With a first factor of 1.5, 1000 becomes 1500 in
  // round 0 and 2000 in round 1.
  if (Round() < 0 || Round() >= TournamentData::kRounds) return value;
  return Times(firstRoundFactor + 0.5f * static_cast<float>(Round()), value);
}

int CampaignLevel() { return PlayState::I().LevelSelected + kLevelsPerChapter * PlayState::I().MapSelected; }
bool IsHard() { return GameManager::I().dif != 0; }

// Every five levels, each further level adds `steepening` more.
int ScaledByCampaign(int value, float steepening) {
  // Level 10 is two steps of five, so with a steepening of 0.1 an ordinary level uses 0.1 * 2 +
  // 0.15 = 0.35, and 100 becomes 100 + 0.35 * 1000 = 450. A boss level starts from 0.3 and gives
  // 600.
  const int level = CampaignLevel();
  const float start = GameManager::I().isLevelBoss(PlayState::I().LevelSelected) ? 0.3f : 0.15f;
  return value + Times(steepening * static_cast<float>(level / 5) + start, value * level);
}

}  // namespace

int CharacterInfo::getMaxHP(int level) const {
  LogInfo("talentHp_________{}", static_cast<int>(TalentValue(ETalent::STRENGTH)));
  return HeroHP(*this, level, RankUps(ID));
}

int CharacterInfo::getMaxHP_NextRank(int level) const { return HeroHP(*this, level, RankUps(ID) + 1); }

float CharacterInfo::getMaxKI() const {
  if (PlayState::I().isTutorial) return kTutorialKi;
  const int ki = HeroRecord(ID).GetKI_RankCurrent();
  return static_cast<float>(ki + static_cast<int>(Bonus(ID, static_cast<float>(ki), Option::KI)) +
                            static_cast<int>(TalentValue(ETalent::ENERGY)));
}

float CharacterInfo::getMoveSpeed_X(int level) const { return HeroSpeed(ID, moveSpd.x, level); }
float CharacterInfo::getMoveSpeed_Y(int level) const { return HeroSpeed(ID, moveSpd.y, level); }

int CharacterInfo::totalMoveSpeed(int level) const {
  return static_cast<int>(glm::length(Vec2{getMoveSpeed_X(level), getMoveSpeed_Y(level)}));
}

int CharacterInfo::totalDamage(int level) const { return TotalDamage(*this, level, RankUps(ID)); }
int CharacterInfo::totalDamage_NextRank(int level) const { return TotalDamage(*this, level, RankUps(ID) + 1); }

int CharacterInfo::getMaxHP_NPC() const {
  // The opponent is measured against the hero, whose maxHP must therefore be set first.
  if (InTournament()) return ScaledByRound(InGameManager::I().playerP1->maxHP, 1.5f);
  const int level = CampaignLevel();
  // The first levels have fixed HP, and this return also skips the doubling on hard. Level 2 takes
  // maxHP without scaling, which starts at level 3.
  if (level <= 1) return PlayState::I().isTutorial ? kTutorialOpponentHP : kLeastOpponentHP;
  const int hp = std::max(level == 2 ? maxHP : ScaledByCampaign(maxHP, 0.1f), kLeastOpponentHP);
  return IsHard() ? hp * kHardHPFactor : hp;
}

float CharacterInfo::getMaxKI_NPC() const {
  // Campaign KI rises by 50 a map until it reaches 400 at MapSelected 5, while a tournament has no
  // such cap.
  return static_cast<float>(InTournament() ? 150 + RoundBonus()
                                           : std::clamp(150 + 50 * PlayState::I().MapSelected, 100, 400));
}

float CharacterInfo::getMoveSpeed_X_NPC() const {
  return InTournament() ? static_cast<float>(200 + RoundBonus()) : moveSpd.x;
}

float CharacterInfo::getMoveSpeed_Y_NPC() const {
  return InTournament() ? static_cast<float>(150 + RoundBonus()) : moveSpd.y;
}

int HitData::getDamage(int level, int ID) const { return HeroDamage(dame, level, ID, RankUps(ID)); }
int HitData::getDamage_NextRank(int level, int ID) const { return HeroDamage(dame, level, ID, RankUps(ID) + 1); }

int HitData::getDamage_NPC() const {
  // In a tournament the blow is worked out as if the player's hero dealt it at the hero's own
  // level, then doubled in round 0.
  if (InTournament()) return ScaledByRound(getDamage(InGameManager::I().playerP1->Level, GameManager::I().player), 2);
  const int damage = ScaledByCampaign(dame, 0.03f);
  return IsHard() ? damage * kHardDamageFactor : damage;
}

}  // namespace ember
