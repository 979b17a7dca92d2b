// The enumerations that the whole game shares. Their numbers are stored and index tables, so they never change.
#pragma once

#include <string_view>

namespace ember {

template <class Enum>
constexpr int ToInt(Enum value) {
  return static_cast<int>(value);
}

// VERSUS is the campaign.
enum class GameMode { ARCADE, VERSUS, SURVIVAL, TRANING, TOURNAMENT, MODE_3VS3 };

enum class GameDifficult { EASY, MEDIUM, HARD, HELL };

enum class CurrencyType {
  ZENIE,
  FRAGMENT,
  ADS,
  DIRECT_ADS,
  COMMING_SOON,
  NOEL_GIFT,
  GEM,
  KEY_EPIC,
  KEY_COMMON,
  STONE,
  TICKET_SPIN
};

enum class ERank { d, D, C, B, A, AA, S, SS, SSS };

enum class ETalent {
  STRENGTH,
  RECOVER,
  PATROL_EARNINGS,
  DMG_BOOSTER,
  HP_BOOSTER,
  ENERGY,
  SKILL_SPECIAL,
  SKILL_ULTIMATE,
  POWER
};

inline constexpr int kRankCount = 9;
inline constexpr int kTalentCount = 9;

// How content spells them, for Record::Choice and Binder::Choice.
inline constexpr std::string_view kGameModeNames = "ARCADE VERSUS SURVIVAL TRANING TOURNAMENT MODE_3VS3";
inline constexpr std::string_view kGameDifficultNames = "EASY MEDIUM HARD HELL";
inline constexpr std::string_view kCurrencyNames =
    "ZENIE FRAGMENT ADS DIRECT_ADS COMMING_SOON NOEL_GIFT GEM KEY_EPIC KEY_COMMON STONE TICKET_SPIN";
inline constexpr std::string_view kRankNames = "d D C B A AA S SS SSS";
inline constexpr std::string_view kTalentNames =
    "STRENGTH RECOVER PATROL_EARNINGS DMG_BOOSTER HP_BOOSTER ENERGY SKILL_SPECIAL SKILL_ULTIMATE POWER";

}  // namespace ember
