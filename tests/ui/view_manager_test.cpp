/*
 * Drives view switches frame by frame and checks the order of the views' hooks, the back stack,
 * the curtain and the way of the back key. Two views made from one probe component write their
 * hooks into a diary, and callbacks write there too, so one list shows how they interleave.
 * Reading the diary also empties it, so each expectation covers only what happened since the last
 * reading.
 */
#include "ui/view_manager.h"

#include <string>
#include <vector>

#include "core/global_gui.h"
#include "engine/base/time.h"
#include "engine/scene/registry.h"
#include "engine/text/localization.h"
#include "support/diary.h"
#include "support/game_test.h"
#include "ui/back_key.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ViewIndex kA = ViewIndex::ArcadeView, kB = ViewIndex::VersusView, kMenu = ViewIndex::MenuView;

class ProbeView final : public View {
 public:
  // The note tells whether the arena's parameters came through the switch, not just that the hook
  // ran.
  void Setup(const ViewParams& params) override { Note(params.Find<ArenaParams>() ? "Setup(arena)" : "Setup"); }
  void Localize() override { Note("Localize"); }
  void WalkedIn() override { Note("WalkedIn"); }
  void WalkedOut() override { Note("WalkedOut"); }
  void OnBack() override { Note("OnBack"); }

 private:
  void Note(const std::string& hook) const { WriteDown((viewID == kA ? "A." : "B.") + hook); }
};

class Views : public GameTest {
 protected:
  Views() {
    for (const char* view : {"ArcadeView", "VersusView"})
      AddFile(fmt::format("templates/ui/View/{}.xml", view),
              R"(<ProbeView><Button onClick="OnBack" size="100"/></ProbeView>)");
    BootToBareMenu();
    RunState<ComponentRegistry>().Add<ProbeView>("ProbeView");
  }

  // Lets the switch run to its end and throws away its notes, so that a test starts with an empty
  // diary.
  void GoTo(ViewIndex view) {
    ViewManager::SwitchView(view);
    Step(10);
    Heard();
  }
  // Steps first, so a switch under way ends before the view is read. The diary is kept for the
  // test to check.
  ViewIndex Current() {
    Step(10);
    return ViewManager::CurrentView()->viewID;
  }
};

TEST_F(Views, ASwitchWalksOutThenInThenActsEvenWhileTimeStandsStill) {
  GoTo(kA);
  // The walks must go on by frames or unscaled time, or the game could not change views while it
  // is paused.
  Time::SetScale(0);
  ViewManager::SwitchView(kB, ArenaParams{true}, Say("done"));
  Step(4);
  EXPECT_THAT(Heard(), ElementsAre("A.WalkedOut", "B.Setup(arena)", "B.Localize"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("B.WalkedIn", "done"));
  EXPECT_FALSE(IsShown("ArcadeView"));

  // Only the current view hears of the new language; A, which has walked out, stays silent.
  Localization::I().SetLanguage("Japan");
  EXPECT_THAT(Heard(), ElementsAre("B.Localize"));
}

TEST_F(Views, ALaterSwitchCancelsTheEarlierOneWhereverItStands) {
  // The test above sees a switch end in its fifth frame, so 0 to 4 frames put the second request
  // at each point before that, 0 being the same frame.
  for (int frames = 0; frames < 5; ++frames) {
    GoTo(kMenu);
    ViewManager::SwitchView(kA, Say("first"));
    Step(frames);
    ViewManager::SwitchView(kB, Say("second"));
    EXPECT_EQ(Current(), kB);
    EXPECT_THAT(Heard(), testing::AllOf(testing::Not(testing::Contains("first")), testing::Contains("second")))
        << frames;
    EXPECT_FALSE(ViewManager::I().GetNode().Find("ArcadeView")->IsActive()) << frames;
  }
}

TEST_F(Views, TheBackStackRemembersTheWayForward) {
  GoTo(kA);
  GoTo(kB);
  EXPECT_THAT(ViewManager::BackStack(), ElementsAre(ViewIndex::EmptyView, kMenu, kA));
  ViewManager::SwitchPrevious();
  EXPECT_EQ(Current(), kA);
  // The menu is already on the stack, so going to it cuts the stack back to what lay below,
  // instead of adding A.
  GoTo(kMenu);
  ViewManager::SwitchPrevious(kB);  // The empty view is on top.
  EXPECT_EQ(Current(), kB);
  EXPECT_THAT(ViewManager::BackStack(), ElementsAre(ViewIndex::EmptyView, kMenu));

  // Drops the whole stack and leaves just B, the view that is being left.
  ViewManager::BackEmptyWithView(kA);
  EXPECT_THAT(ViewManager::BackStack(), ElementsAre(kB));
  Step(10);
  // B is the stack's only entry, so going to it leaves nothing, and the way back from an empty
  // stack is the menu.
  GoTo(kB);
  ASSERT_THAT(ViewManager::BackStack(), IsEmpty());
  ViewManager::SwitchPrevious();
  EXPECT_EQ(Current(), kMenu);
}

TEST_F(Views, ATapWhileOneViewGivesWayToAnotherReachesNeither) {
  GoTo(kA);
  GoTo(kB);
  TapAt({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("B.OnBack"));
  ViewManager::SwitchPrevious();  // What a back action does.
  TapAt({0, 0});
  // The ten frames in here finish the switch, so a tap that was merely delayed would show up in
  // the diary too.
  EXPECT_EQ(Current(), kA);
  EXPECT_THAT(Heard(), testing::Not(testing::Contains("B.OnBack")));
  TapAt({0, 0});
  EXPECT_THAT(Heard(), ElementsAre("A.OnBack"));
}

TEST_F(Views, TheCurtainCoversASwitchAndLiftsWhetherOrNotTheViewLoads) {
  const auto curtainIsDown = [] { return GlobalGUI::I().loadUIView->IsActive(); };
  ViewManager::SwitchBehindCurtain(kA);
  // The curtain is down before the old view gets its first hook, so the player does not see it
  // walk out.
  Wait(0.2f);
  EXPECT_TRUE(curtainIsDown());
  EXPECT_THAT(Heard(), IsEmpty());
  Wait(1);
  EXPECT_EQ(Current(), kA);
  EXPECT_FALSE(curtainIsDown());

  // This view has no template here. The switch fails with an error, A stays, and the curtain must
  // still lift.
  ExpectError("[ViewManager] Not found IAPShopView");
  ViewManager::SwitchBehindCurtain(ViewIndex::IAPShopView);
  Wait(1);
  EXPECT_EQ(Current(), kA);
  EXPECT_FALSE(curtainIsDown());

  // With only the empty view to stay on, a failed switch falls back to the menu, and its callback
  // still runs.
  GoTo(ViewIndex::EmptyView);
  ViewManager::SwitchView(ViewIndex::IAPShopView, Say("done"));
  EXPECT_EQ(Current(), kMenu);
  EXPECT_THAT(Heard(), ElementsAre("done"));
}

TEST_F(Views, TheBackKeyGoesToAHintThenTheDialogThenTheView) {
  GoTo(kA);
  BaseDialog* dialog = ShowMessage("Hello", Say("closed"));
  BackKey::Claim(*dialog, Say("hint"));
  Back();
  BackKey::Release(*dialog);
  dialog->isSkipDevice = true;
  // This press and the one under the loading sign are swallowed: they neither close the dialog nor
  // fall through to the view behind it.
  Back();
  dialog->isSkipDevice = false;
  DialogManager::I().OnShowLoadingIAP();
  Back();
  EXPECT_THAT(Heard(), ElementsAre("hint"));

  DialogManager::I().OnHideLoadingIAP();
  Back();
  EXPECT_THAT(Heard(), ElementsAre("closed"));
  Back();
  EXPECT_THAT(Heard(), ElementsAre("A.OnBack"));
}

}  // namespace
}  // namespace ember
