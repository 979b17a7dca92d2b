/*
 * Translates between the host's ISO code, the number in the preferences and the column name that
 * Localization takes. One table serves these lookups, and its first row answers for whatever it
 * does not list. The setter writes the number before applying it, because applying reads it back
 * from the preferences.
 */
#include "core/language.h"

#include <string_view>

#include "core/game_enums.h"
#include "engine/resources/preferences.h"
#include "engine/text/localization.h"
#include "platform/host.h"

namespace ember {
namespace {

constexpr std::string_view kLanguageKey = "language";

struct Spoken {
  SystemLanguage language;
  std::string_view isoCode, column;
};

// The first is the fallback.
constexpr Spoken kSpoken[] = {{SystemLanguage::English, "en", "English"},
                              {SystemLanguage::Japanese, "ja", "Japan"},
                              {SystemLanguage::Portuguese, "pt", "BDN"},
                              {SystemLanguage::Spanish, "es", "TBN"},
                              {SystemLanguage::Vietnamese, "vi", "VietNam"}};

SystemLanguage DeviceLanguage() {
  for (const Spoken& spoken : kSpoken)
    if (spoken.isoCode == CurrentHost().Language()) return spoken.language;
  return kSpoken[0].language;
}

// With nothing stored, the device's language decides, and this lookup writes nothing. A stored
// number without a row, such as 11, gives English.
const Spoken& Stored() {
  const int code = Prefs().GetInt(kLanguageKey, ToInt(DeviceLanguage()));
  for (const Spoken& spoken : kSpoken)
    if (ToInt(spoken.language) == code) return spoken;
  return kSpoken[0];
}

}  // namespace

SystemLanguage CurrentLanguage() { return Stored().language; }

void ChooseLanguage(SystemLanguage language) {
  Prefs().SetInt(kLanguageKey, ToInt(language));
  ApplyStoredLanguage();
}

void ApplyStoredLanguage() {
  if (!Prefs().Has(kLanguageKey)) Prefs().SetInt(kLanguageKey, ToInt(DeviceLanguage()));
  Localization::I().SetLanguage(Stored().column);
}

}  // namespace ember
