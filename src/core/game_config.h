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
  static constexpr float BASE_EFFECT_SIZE = 35;
  static constexpr float RESKIN_CONFIG_BODY_SCALE = 1;
  static constexpr float RESKIN_CONFIG_SPRITE_SCALE = 15;
  static constexpr int MAX_VIEW_ADS_REWARD = 20;
  static constexpr int SHOW_ADS_MATCH = 1;
  static constexpr int BOOST_BONUS_TIME = 3;
  static constexpr int UNLOCK_NEW_CHAR_NUM = 3;
  static constexpr int MAX_ATK_COMBO = 4;

  static constexpr std::string_view EFFECT_POOL_NAME = "InGameEffect";
  static constexpr std::string_view MAP_PATH = "Map/{0}";
  static constexpr std::string_view NPC_TEMPLATE_PATH = "Characters/AI";
  static constexpr std::string_view PLAYER_TEMPLATE_PATH = "Characters/PLAYER";
  static constexpr std::string_view FIGHETR_CONFIG_PATH = "CharacterInfo/{0}";
  static constexpr std::string_view INTRO_PATH = "UI/Intro/{0}";
  static constexpr std::string_view MENU_AVATAR_PATH = "UI/MenuAvatar/{0}";
  static constexpr std::string_view INGAME_AVATAR_PATH = "UI/MenuAvatar/{0}";

  // Seconds.
  static constexpr int CASINO_TIME_COOLDOWN = 900;
  static constexpr int STARTER_PACK_LIMIT_TIME = 86400;
  static constexpr int COMBO_PACK_1_LIMIT_TIME = 86400;
  static constexpr int COMBO_PACK_2_LIMIT_TIME = 86400;

  static constexpr int COIN_TO_SPIN = 200;
  static constexpr int COIN_TO_REBORN = 200;
};

}  // namespace ember
