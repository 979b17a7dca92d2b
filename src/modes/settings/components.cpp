/*
 * Registers the four component types of the settings group, each under the string that equals its
 * class name, by which the registry knows it.
 */
#include "modes/settings/components.h"

#include "modes/settings/credit_view.h"
#include "modes/settings/help_view.h"
#include "modes/settings/popup_language.h"
#include "modes/settings/setting_view.h"

namespace ember {

void RegisterSettingComponents(ComponentRegistry& registry) {
  registry.Add<CreditView>("CreditView");
  registry.Add<HelpView>("HelpView");
  registry.Add<PopupLanguage>("PopupLanguage");
  registry.Add<SettingView>("SettingView");
}

}  // namespace ember
