/*
 * Copies the stored settings into the switches at Setup, and writes a switch back to its flag when
 * the player changes it. The wallet is drawn at WalkIn and again at each item change, until
 * WalkOut ends the subscription. Localize draws the flag and name of the current language from its
 * row in the picker's order.
 */
#include "modes/settings/setting_view.h"

#include "core/audio_manager.h"
#include "core/links.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "modes/settings/language_rows.h"
#include "services/in_app_manager.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {
namespace {

// The click comes last, so that switching the sound off is silent and switching it on is heard.
void Store(StoredFlag& flag, const Toggle& control) {
  flag = control.IsOn();
  PlayClick();
}

// Reads the stored flag and not the switch, so the handler has to call Store before this.
void FollowMusicSwitch() {
  if (DataManager::I().isMusicOn) return PlayMusic(MusicIndex::MENU);
  AudioManager::I().StopMusic();
}

}  // namespace

void SettingView::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Required("spritesFlag", spritesFlag);
  fields.Required("languageNames", languageNames);
  fields.Child("SoundSwitch", soundSwitch);
  fields.Child("MusicSwitch", musicSwitch);
  fields.Child("VibrateSwitch", vibrateSwitch);
  fields.Child("NotificationSwitch", notificationSwitch);
  fields.Child("txtCoin", txtCoin);
  fields.Child("txtGem", txtGem);
  fields.Child("txtVersion", txtVersion);
  fields.Child("txtCountryCurrent", txtCountryCurrent);
  fields.Child("imgCountryCurrent", imgCountryCurrent);

  fields.Handler("OnSoundChange", [this] { Store(DataManager::I().isSoundOn, *soundSwitch); });
  fields.Handler("OnVibrateChange", [this] { Store(DataManager::I().isVibrateOn, *vibrateSwitch); });
  fields.Handler("OnNotificationChange", [this] {
    Store(DataManager::I().isNotification, *notificationSwitch);
    LogInfo("isNotification_{}", DataManager::I().isNotification ? "True" : "False");
  });
  fields.Handler("OnMusicChange", [this] {
    Store(DataManager::I().isMusicOn, *musicSwitch);
    FollowMusicSwitch();
  });
  fields.Handler("OnShowTableLang", [] {
    PlayClick();
    DialogManager::I().ShowPopupLanguage({});  // A change of language calls Localize by itself.
  });
  // Picks a language directly by its row, without the picker. An id outside the five rows, such as
  // 7, falls back to row 0, English.
  fields.Handler("OnSelectLang", [](int id) { ChooseLanguageRow(id); });
  fields.Handler("OnFB", [] {
    PlayClick();
    OpenSocialPage();
  });
  fields.Handler("OnRestoreData", [] {
    PlayClick();
    InAppManager::Instance().RestorePurchases();
  });
  fields.Handler("OnShowIAP", [] {
    PlayClick();
    ShowStore(PopupIapParams::TypePopup::PACKS);
  });
}

void SettingView::Setup(const DialogParams&) {
  const DataManager& data = DataManager::I();
  // The macro has to be a string literal, since the compiler joins it to the prefix.
  txtVersion->SetText("v." EMBERFIST_VERSION);
  soundSwitch->SetOn(data.isSoundOn);
  musicSwitch->SetOn(data.isMusicOn);
  vibrateSwitch->SetOn(data.isVibrateOn);
  notificationSwitch->SetOn(data.isNotification);
}

void SettingView::Localize() {
  // Both lists must keep the order of kLanguageRows: for Japanese the row is 2, which takes the
  // third flag and the third name.
  imgCountryCurrent->SetSprite(spritesFlag.at(CurrentLanguageRow()));
  txtCountryCurrent->SetKey(languageNames.at(CurrentLanguageRow()));
}

void SettingView::WalkIn() {
  ShowWallet();
  // The subscription is keyed by this dialog, and WalkOut passes the same key to end it. Left in
  // place, the handler would go on writing to the dialog's texts after it has walked out.
  DataManager::I().OnItemChange.Subscribe(this, [this] { ShowWallet(); });
}

void SettingView::WalkOut() {
  // The data manager may no longer exist at this point, so the code asks for an existing one and
  // tests the pointer.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void SettingView::ShowWallet() {
  txtCoin->SetText(DataManager::I().zeni());
  txtGem->SetText(DataManager::I().diamond());
}

void SettingView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

}  // namespace ember
