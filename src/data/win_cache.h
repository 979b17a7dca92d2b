// A campaign win whose reward has not been taken yet, kept so that closing the game over the result loses nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/game_config.h"

namespace ember {

struct WinCache {
  int level = 0, map = 0, dif = 0;
  bool isWin = false;
  std::array<bool, kStarsPerLevel> isStars{};
};

std::string ToJson(const WinCache& cache);
WinCache ParseWinCache(std::string_view text);  // Throws a ContentError for what is no cached win.

}  // namespace ember
