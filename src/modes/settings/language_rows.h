// The order in which the settings and the picker list the languages.
#pragma once

#include <algorithm>
#include <array>

#include "core/language.h"

namespace ember {

inline constexpr int kLanguageRowCount = 5;
inline constexpr std::array<SystemLanguage, kLanguageRowCount> kLanguageRows{
    SystemLanguage::English, SystemLanguage::Vietnamese, SystemLanguage::Japanese, SystemLanguage::Portuguese,
    SystemLanguage::Spanish};

inline int CurrentLanguageRow() {
  return static_cast<int>(std::find(kLanguageRows.begin(), kLanguageRows.end(), CurrentLanguage()) -
                          kLanguageRows.begin());
}

// A row that does not exist is English.
inline void ChooseLanguageRow(int row) { ChooseLanguage(kLanguageRows[row > 0 && row < kLanguageRowCount ? row : 0]); }

}  // namespace ember
