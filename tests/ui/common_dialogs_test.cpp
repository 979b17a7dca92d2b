/*
 * Checks the dialogs and small aids that many screens share: questions, shortfall messages, the
 * exit question, tool tips, screen shapes and localized labels. The dialog tests run in a bare
 * menu and act through named controls, while the last two need only an engine without a scene.
 * Several of them reuse one dialog or tip in a row, to show that nothing from the first use leaks
 * into the next.
 */
#include <string>

#include "engine/base/screen.h"
#include "engine/text/localization.h"
#include "support/game_test.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/message_params.h"
#include "ui/this_platform.h"

namespace ember {
namespace {

class CommonDialogs : public GameTest {
 protected:
  CommonDialogs() { BootToBareMenu(); }
};

TEST_F(CommonDialogs, AQuestionClosesAndThenGivesItsAnswer) {
  for (const char* button : {"OnYes", "OnNo"}) {
    std::string answer;
    // The callback writes its word only if no dialog is shown any more, so the comparison below
    // checks the order as well as the choice.
    const auto say = [&](const char* word) {
      return [&answer, word] { answer += DialogManager::ShownDialog() ? "too early" : word; };
    };
    DialogManager::Show(DialogIndex::YesNoDialog, YesNoDialogParams{"Really?", say("OnYes"), say("OnNo")});
    Tap(button);
    EXPECT_EQ(answer, button);
  }
}

TEST_F(CommonDialogs, TheOptionDialogForgetsTheLastCallersWords) {
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, MessageWithOptionDialogParams{.defaultOption = "Later"});
  Until("btnBack");
  ExpectText("okText", "Later");
  Tap("btnBack");

  int options = 0;
  ShowShortfall(Shortfall::Gems, [&] { ++options; });
  Until("optionButton");
  // This caller names no default option, so the usual word must be back in place of "Later".
  ExpectText("okText", "CLOSE");
  EXPECT_THAT(TextOf("msg"), testing::StartsWith("Not enough Gems!\n"));
  Tap("optionButton");
  EXPECT_EQ(options, 1);
}

TEST_F(CommonDialogs, TheExitQuestionQuitsOnlyWhenConfirmed) {
  DialogManager::Show(DialogIndex::ExitGameDialog);
  Tap("OnCancel");
  DialogManager::Show(DialogIndex::ExitGameDialog);
  Tap("OnOK");
  EXPECT_FALSE(IsRunning());
}

TEST_F(CommonDialogs, TheToolTipOpensTowardsTheMiddleAndKeepsItsOwnTime) {
  DialogManager& dialogs = DialogManager::I();
  int hidden = 0;
  dialogs.ShowToolTip({100, -200}, "Title", "Text", {}, 1);
  const Node& tip = *dialogs.GetNode().FindDeep("rtfToolTip");
  // The tip is moved towards the middle of the canvas: from -200 up by 100 to -100, and in the
  // next call from 200 down by 80 to 120.
  EXPECT_EQ(tip.position, Vec2(100, -100));

  dialogs.ShowToolTip(
      {630, 200}, "Title", "Text", [&] { ++hidden; }, 2);
  EXPECT_EQ(tip.position.y, 120);
  // The tip was asked for near the right edge, and its bubble must still end inside the canvas.
  EXPECT_LT(tip.FindDeep("Bubble")->WorldRect().max.x, Screen::CanvasSize().x / 2);
  // The first tip had one second. Were its time still running, it would take the second tip away
  // before this wait is over; the second tip goes only after its own two seconds.
  Wait(1.5f);
  EXPECT_TRUE(dialogs.HasToolTip());
  Wait(1);
  EXPECT_FALSE(dialogs.HasToolTip());
  EXPECT_EQ(hidden, 1);
}

TEST_F(EngineTest, ScreensAreToldApartByShape) {
  struct Case {
    platform::ScreenSize screen;
    bool longPhone, tablet;
  };
  // The ratio of the sides decides: 2340 by 1080 is about 2.17 and counts as long, 2160 by 1080 is
  // 2.0 and does not. The tablets are near 1.33, and 1.6 is neither.
  for (const Case& c :
       {Case{{2340, 1080}, true, false}, Case{{2160, 1080}, false, false}, Case{{2048, 1536}, false, true},
        Case{{2732, 2048}, false, true}, Case{{2560, 1600}, false, false}}) {
    host.screen = c.screen;
    EXPECT_EQ(ThisPlatform::IsIphoneX(), c.longPhone) << c.screen.width;
    EXPECT_EQ(ThisPlatform::IsTablet(), c.tablet) << c.screen.width;
  }
}

TEST_F(EngineTest, ALabelRecasesItsTextAndBreaksLinesOnlyWhenAsked) {
  using Type = LocalizeLabel::TypeText;
  struct Case {
    Type type;
    bool newLine;
    const char* expected;
  };
  // In the raw string the backslash and the n are two characters, which is how the text stays
  // unless line breaks are asked for.
  for (const Case& c : {Case{Type::AsWritten, false, R"(Not enough {0}!\nWould you like to get more?)"},
                        Case{Type::AsWritten, true, "Not enough {0}!\nWould you like to get more?"},
                        Case{Type::abc, true, "not enough {0}!\nwould you like to get more?"},
                        Case{Type::ABC, true, "NOT ENOUGH {0}!\nWOULD YOU LIKE TO GET MORE?"},
                        Case{Type::AbcAbc, true, "Not Enough {0}!\nWould You Like To Get More?"}}) {
    const LocalizeLabel label{"Heroes.NotiValue", c.type, c.newLine};
    EXPECT_EQ(label.Resolve(), c.expected) << static_cast<int>(c.type);
  }
  // Recasing has to reach letters outside ASCII too, and it leaves the placeholder alone.
  Localization::I().SetLanguage("VietNam");
  EXPECT_THAT((LocalizeLabel{"Heroes.NotiValue", Type::ABC}.Resolve()), testing::StartsWith("KHÔNG ĐỦ {0}!\n"));
}

}  // namespace
}  // namespace ember
