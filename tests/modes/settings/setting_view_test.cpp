/*
 * Works the settings dialog and the help and credits views, checking that choices are stored,
 * shown at once and still there after a relaunch. Open boots the game each time, so a test that
 * quits can open the dialog again on the same preferences. The last two tests need no dialog and
 * use the plain game fixture.
 */
#include "core/audio_manager.h"
#include "core/settings.h"
#include "driver/fight_setup.h"
#include "driver/sight.h"
#include "engine/base/time.h"
#include "engine/text/text.h"
#include "engine/ui/touch_target.h"
#include "support/game_test.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

class SettingsDialog : public GameTest {
 protected:
  void Open() {
    BootToMenu();
    Tap("OnSetting");
    Wait(0.5f);
  }
};

TEST_F(SettingsDialog, EverySwitchStoresItsStateAndShowsItAfterARelaunch) {
  // The first round switches everything off. In the second, the same tap stores 1 only if the
  // switch came back as off after the relaunch.
  for (const int stored : {0, 1}) {
    Open();
    for (const std::string name : {"Sound", "Music", "Vibrate", "Notification"}) {
      Tap("On" + name + "Change");
      ExpectPref(name + "On", stored);
    }
    EXPECT_EQ(AudioManager::I().isMusicPlaying(), stored == 1);
    Quit();
  }
}

TEST_F(SettingsDialog, ALanguageIsStoredAndRedrawsTheDialogAndTheMenuAtOnce) {
  struct Case {
    int row, code;
    const char *name, *label;
  };
  Open();
  // This label belongs to the menu behind the dialog and is read in place, so it shows whether the
  // menu is redrawn without being reopened.
  const Text& inMenu = *ViewManager::CurrentView()->GetNode().FindDeep("objTounament")->GetInChildren<Text>();
  const std::string english = inMenu.GetText();
  // English comes last, so each row really changes the language and the final one must restore the
  // first text.
  for (const Case& c :
       {Case{1, 39, "Vietnamese", "Ngôn ngữ"}, Case{2, 22, "日本語", "言語"}, Case{3, 28, "Português", "Idioma"},
        Case{4, 34, "Español", "Idioma"}, Case{0, 10, "English", "Language"}}) {
    Tap("OnShowTableLang");
    Tap(fmt::format("OnSelectLang({})", c.row));
    ExpectPref("language", c.code);
    ExpectText("txtCountryCurrent", c.name);
    ExpectText("txtLanguage", c.label);
    EXPECT_EQ(inMenu.GetText() == english, c.row == 0) << c.name;
  }

  Tap("OnShowTableLang");
  Back();
  ExpectHidden("PopupLanguage");
  ExpectShown("SettingView");
}

TEST_F(SettingsDialog, ItLeadsToTheCommunityAndToTheStore) {
  Open();
  Tap("OnFB");
  // With the app's package installed, the same button opens the app link and no longer the web
  // link.
  host.installedApps = {"example.other", Settings::Text("socialAppPackage")};
  Tap("OnFB");
  EXPECT_THAT(host.links, testing::ElementsAre(Settings::Text("socialLink"), Settings::Text("socialAppLink")));
  Tap("OnShowIAP");
  Until("PopupIAP");
}

TEST_F(GameTest, TheHelpReturnsToAFightThatIsStillPaused) {
  StartFight(*this, {});
  Tap("OnPause");
  for (const bool twice : {false, true}) {
    Tap("OnHelp");
    Until("HelpView");
    Wait(0.5f);
    if (twice) {  // The second tap, on a view that is leaving, must not go back a second step.
      // Found before the first tap, so both taps land on the same spot even when the view is
      // already leaving.
      const Vec2 back = sight::Controls("OnBack").front()->TouchArea().Centre();
      TapAt(back);
      TapAt(back);
    } else {
      Back();
    }
    Until("PauseView");
    EXPECT_EQ(Time::Scale(), 0);
  }
}

TEST_F(GameTest, TheCreditsReturnToTheViewBefore) {
  BootToMenu();
  ViewManager::SwitchView(ViewIndex::CreditView);
  Until("CreditView");
  Tap("OnBack");
  Until("MenuView");
}

}  // namespace
}  // namespace ember
