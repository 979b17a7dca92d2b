// The user properties that analytics knows, for FirebaseAnalyticsManager::OnSetProperty. All are whole numbers but the
// sign-up method and skill_user.
#pragma once

#include <string_view>

namespace ember {

// Holds constants alone, so callers write UserProperty::Coin and need no object. The text on the
// right is the value a caller passes on, and the C++ identifier is only a handle for it: changing
// the text changes the property's name. Case is part of the text, so "Coin" and "stars" have to
// stay as they are spelt. Each view points at a string literal, which lasts for the whole run and
// may be kept without a copy.
struct UserProperty {
  // The one constant whose identifier differs from its text.
  static constexpr std::string_view SignUpMethod = "sign_up_method";
  static constexpr std::string_view skill_user = "skill_user";
  static constexpr std::string_view storyLevel = "storyLevel";
  static constexpr std::string_view stars = "stars";
  static constexpr std::string_view Coin = "Coin";
  static constexpr std::string_view vipDays = "vipDays";
  static constexpr std::string_view playTimeTotal = "playTimeTotal";
  static constexpr std::string_view playDayTotal = "playDayTotal";
  static constexpr std::string_view lastNotPlayTimeTotal = "lastNotPlayTimeTotal";
  static constexpr std::string_view lastNotPlayDayTotal = "lastNotPlayDayTotal";
  static constexpr std::string_view BombStartBooster = "BombStartBooster";
  static constexpr std::string_view RocketStartBooster = "RocketStartBooster";
  static constexpr std::string_view FlowerStartBooster = "FlowerStartBooster";
  static constexpr std::string_view BreakCrossLineBooster = "BreakCrossLineBooster";
  static constexpr std::string_view BreakNChips = "BreakNChips";
  static constexpr std::string_view BreakSquareBooster = "BreakSquareBooster";
  static constexpr std::string_view RandomPaintBooster = "RandomPaintBooster";
  static constexpr std::string_view RandFragBooster = "RandFragBooster";
  static constexpr std::string_view unusedLife = "unusedLife";
  static constexpr std::string_view totalIAPPurchased = "totalIAPPurchased";
  static constexpr std::string_view totalWatchedVideoAds = "totalWatchedVideoAds";
};

}  // namespace ember
