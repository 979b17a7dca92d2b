// Constants that the whole game shares.
#pragma once

#include <string_view>

namespace ember {

inline constexpr int kChapterCount = 10;  // A chapter is called a map in names and stored keys.
inline constexpr int kLevelsPerChapter = 15;
inline constexpr int kStarsPerLevel = 3;
inline constexpr int kDifficultyCount = 2;  // Of the campaign: 0 easy, 1 hard.
inline constexpr int kHeroCount = 14;
inline constexpr int kStoneKinds = 7;  // Kind k is named after rank k + 2.
inline constexpr int kGemPackCount = 5;
inline constexpr int kComboPackCount = 11;
inline constexpr int kMostRatingRequests = 3;  // After a boss; a yes also ends the asking.

struct GameConfig {
  static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15;
  static constexpr int MAX_ATK_COMBO = 4;

  static constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
  static constexpr std::string_view NPC_TEMPLATE_PATH = "Characters/AI";
  static constexpr std::string_view PLAYER_TEMPLATE_PATH = "Characters/PLAYER";

  static constexpr int COIN_TO_REBORN = 200;  // The older result screen's paid revival.
};

}  // namespace ember
