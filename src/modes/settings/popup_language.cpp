/*
 * Lists the languages with the current one marked, and closes on a choice or on the close button.
 * Show stores the callback before the popup becomes active; both ways out go through Hide, and the
 * deactivation that follows runs the callback in OnDeactivate.
 */
#include "modes/settings/popup_language.h"

#include <utility>

#include "core/audio_manager.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "modes/settings/language_rows.h"

namespace ember {

void PopupLanguage::Bind(Binder& fields) {
  fields.Required("bgSelectCountry", bgSelectCountry);
  fields.Children("bgSelect", bgSelect, kLanguageRowCount);
  fields.Children("Tick", ticks, kLanguageRowCount);
  fields.Handler("OnSelectLang", [this](int id) { OnSelectLang(id); });
  fields.Handler("OnClose", [this] {
    PlaySound(MenuSoundIndex::BACK);
    Hide();
  });
}

void PopupLanguage::Show(Action callback) {
  isShow = true;
  _callback = std::move(callback);
  for (int row = 0; row < kLanguageRowCount; ++row) {
    const bool chosen = row == CurrentLanguageRow();
    bgSelect[row]->SetSprite(bgSelectCountry.at(chosen ? 1 : 0));
    ticks[row]->SetActive(chosen);
  }
  SetActive(true);
}

void PopupLanguage::OnSelectLang(int id) {
  PlayClick();
  ChooseLanguageRow(id);
  Hide();
}

void PopupLanguage::Hide() {
  isShow = false;
  SetActive(false);
}

void PopupLanguage::OnDeactivate() {
  // Deactivation while the application quits is no closing by the player, so the callback is left
  // out then.
  if (_callback && !Application::IsQuitting()) _callback();
}

}  // namespace ember
