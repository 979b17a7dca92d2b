/*
 * Pictures the settings with their list of languages, the credits, and the help. The first two
 * start from the booted menu, while the help is opened from a paused fight.
 */
#include "driver/fight_setup.h"
#include "gallery/gallery.h"
#include "ui/view_manager.h"

namespace ember {

GALLERY(Settings) {
  game.BootToMenu();
  game.Tap("OnSetting");
  game.Tap("OnVibrateChange");
  game.SnapAfter(0.5f, "dialog");
  game.Tap("OnShowTableLang");
  game.SnapAfter(0.5f, "languages");
  game.Tap("OnSelectLang(2)");
  game.SnapAfter(0.1f, "japanese");
}

GALLERY(SettingsCredits) {
  game.BootToMenu();
  ViewManager::SwitchView(ViewIndex::CreditView);
  game.SnapAfter(1);
}

GALLERY(SettingsHelp) {
  StartFight(game, {});
  game.Tap("OnPause");
  game.Tap("OnHelp");
  game.SnapAfter(1);
}

}  // namespace ember
