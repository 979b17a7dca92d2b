// Which of the combo packs the player has bought.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/game_config.h"
#include "engine/resources/preferences.h"

namespace ember {

inline constexpr int kStarterPack = 5;

inline std::string ComboPackKey(int pack) { return fmt::format("combo.pack{}", pack); }
inline bool OwnsComboPack(int pack) { return Prefs().GetInt(ComboPackKey(pack)) == 1; }

inline bool OwnsAllComboPacks() {
  for (int pack = 0; pack < kComboPackCount; ++pack)
    if (!OwnsComboPack(pack)) return false;
  return true;
}

}  // namespace ember
