/*
 * Pins down the order in which DialogManager opens, covers, closes and uncovers dialogs. Two real
 * indexes are given templates with a probe class that writes each hook into the diary, and
 * callbacks write there as well, so one list shows the whole sequence. Reading the diary empties
 * it, which is why some tests call Heard() just to drop the lines of their preparation. The last
 * test leaves the probes aside and instantiates the real templates.
 */
#include "ui/dialog_manager.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/resources/resources.h"
#include "engine/scene/registry.h"
#include "support/diary.h"
#include "support/game_test.h"
#include "ui/pending_reward.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr DialogIndex kA = DialogIndex::RatingDialog, kB = DialogIndex::NoelPackDialog;

// A parameter record that carries code for the probe to run in the middle of its own Setup, a
// moment that a test cannot reach from outside.
struct DuringSetup {
  std::function<void(BaseDialog&)> act;
};

class ProbeDialog final : public BaseDialog {
 public:
  bool teaching = false;

  void Setup(const DialogParams& params) override {
    // Most tests pass no such record, and then Setup does nothing.
    if (const auto* during = params.Find<DuringSetup>()) during->act(*this);
  }
  void WalkIn() override { Note("WalkIn"); }
  void OnShown() override { Note("OnShown"); }
  void WalkOut() override { Note("WalkOut"); }
  bool IsTutorial() const override { return teaching; }

 private:
  void Note(const std::string& hook) const { WriteDown((dialogID == kA ? "A." : "B.") + hook); }
};

class Dialogs : public GameTest {
 protected:
  // The templates are laid down before the boot, ahead of the first read of the content. The probe
  // class is registered after it, because the registry is part of the run's state.
  Dialogs() {
    AddFile("templates/ui/Dialog/RatingDialog.xml", "<ProbeDialog/>");
    AddFile("templates/ui/Dialog/NoelPackDialog.xml", "<ProbeDialog/>");
    AddFile("templates/ui/Popup/PopupLanguage.xml", "<ProbePicker/>");
    BootToBareMenu();
    RunState<ComponentRegistry>().Add<ProbeDialog>("ProbeDialog");
  }
};

TEST_F(Dialogs, TheOneBelowWalksInAgainButIsShownOnce) {
  BaseDialog* a = DialogManager::Show(kA);
  BaseDialog* b = DialogManager::Show(kB, {}, Say("onClose"));
  EXPECT_TRUE(a->isShow);
  DataManager::I().OnItemChange.Subscribe(b, Say("paid"));
  const PendingReward reward(*b, {RewardKind::COIN, 1}, "test");
  DialogManager::HideAndRun(b, Say("callback"));
  // B walks out, its pending reward is paid, and only then does its onClose run. A walks in again
  // without a second OnShown, and the callback of HideAndRun comes last, when A is back on top.
  EXPECT_THAT(Heard(), ElementsAre("A.WalkIn", "A.OnShown", "B.WalkIn", "B.OnShown", "B.WalkOut", "paid", "onClose",
                                   "A.WalkIn", "callback"));

  DialogManager::Hide();
  // The second call finds nothing open and must do nothing. CurrentDialog() still returns A
  // afterwards, while ShownDialog() returns null.
  DialogManager::Hide();
  EXPECT_THAT(Heard(), ElementsAre("A.WalkOut"));
  EXPECT_EQ(DialogManager::CurrentDialog(), a);
  EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
}

TEST_F(Dialogs, ShowingAnOpenOneBringsItToTheTop) {
  BaseDialog* a = DialogManager::Show(kA);
  BaseDialog* b = DialogManager::Show(kB);
  // This moves the entry of A and adds none, so two calls of Hide() are enough to empty the stack.
  DialogManager::Show(kA);
  EXPECT_GT(a->GetNode().SiblingIndex(), b->GetNode().SiblingIndex());
  DialogManager::Hide();
  EXPECT_EQ(DialogManager::ShownDialog(), b);
  DialogManager::Hide();
  EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
}

TEST_F(Dialogs, OneThatGoesDuringSetupClosesNoOther) {
  ExpectError("Cannot show NoelPackDialog");
  BaseDialog* a = DialogManager::Show(kA);
  // Four ways to end inside Setup: closing, deactivating, hiding whatever is on top, and asking
  // empty parameters for a record they do not hold.
  const DuringSetup ways[] = {{[](BaseDialog& self) { self.Close(); }},
                              {[](BaseDialog& self) { self.SetActive(false); }},
                              {[](BaseDialog&) { DialogManager::Hide(); }},
                              {[](BaseDialog&) { DialogParams().Get<DuringSetup>(); }}};
  for (const DuringSetup& way : ways) {
    Heard();
    EXPECT_EQ(DialogManager::Show(kB, way, Say("onClose")), nullptr);
    EXPECT_EQ(DialogManager::ShownDialog(), a);
    // B never walks in or out, but its onClose still runs, and A walks in again as the top dialog.
    EXPECT_THAT(Heard(), ElementsAre("onClose", "A.WalkIn"));
  }
}

TEST_F(Dialogs, OneThatDeactivatesItselfLeavesTheStack) {
  BaseDialog* a = DialogManager::Show(kA, {}, Say("onClose"));
  BaseDialog* b = DialogManager::Show(kB);
  Heard();
  a->SetActive(false);
  // A lay below B, so B is not uncovered and does not walk in again.
  EXPECT_THAT(Heard(), ElementsAre("A.WalkOut", "onClose"));
  b->SetActive(false);
  EXPECT_EQ(DialogManager::ShownDialog(), nullptr);
}

TEST_F(Dialogs, OnCloseMayShowTheSameDialogAgain) {
  // The callback shows A while A is still being deactivated. The new showing must win, so A ends
  // up active and on the stack, now with the second callback in place of the first.
  BaseDialog* a = DialogManager::Show(kA, {}, [] { DialogManager::Show(kA, {}, Say("second")); });
  Heard();
  a->SetActive(false);
  EXPECT_TRUE(a->isShow && a->IsActive());
  a->Close();
  EXPECT_THAT(Heard(), ElementsAre("A.WalkOut", "A.WalkIn", "A.OnShown", "A.WalkIn", "A.WalkOut", "second"));
}

TEST_F(Dialogs, HideMindsItsGuards) {
  auto* a = static_cast<ProbeDialog*>(DialogManager::Show(kA));
  DialogManager& manager = DialogManager::I();
  manager.ShowToolTip({0, 0}, "Title", "Text", Say("tip"));
  Heard();

  // During a tutorial Hide() does nothing and even the tool tip stays. Otherwise the first call
  // takes only the tool tip, without running its callback, and leaves the dialog open.
  a->teaching = true;
  DialogManager::Hide();
  EXPECT_TRUE(manager.HasToolTip());
  a->teaching = false;
  DialogManager::Hide();
  EXPECT_FALSE(manager.HasToolTip());
  EXPECT_THAT(Heard(), IsEmpty());

  ExpectError("Hide wrong dialog!!!");
  ExpectError("Current dialog: NoelPackDialog");
  ExpectError("Hide dialog: RatingDialog");
  DialogManager::Show(kB);
  // A is not on top, so the call is logged as an error, closes neither dialog and drops the
  // callback.
  DialogManager::HideAndRun(a, Say("callback"));
  EXPECT_THAT(Heard(), ElementsAre("B.WalkIn", "B.OnShown"));

  ExpectError("not found: None");
  EXPECT_EQ(DialogManager::Show(DialogIndex::None), nullptr);
  EXPECT_EQ(DialogManager::ShownDialog()->dialogID, kB);
}

// Keeps only the flag that says whether it is open, and never runs the action it is given.
class ProbePicker final : public LanguagePopupBase {
 public:
  void Show(Action) override { isShow = true; }
  void Hide() override { isShow = false; }
};

TEST_F(Dialogs, TheLanguagePopupClosesBeforeTheDialogBelowIt) {
  RunState<ComponentRegistry>().Add<ProbePicker>("ProbePicker");
  BaseDialog* a = DialogManager::Show(kA);
  DialogManager::I().ShowPopupLanguage({});
  Back();
  EXPECT_FALSE(DialogManager::I().HasPopupLanguage());
  EXPECT_TRUE(a->isShow);
  Back();
  EXPECT_FALSE(a->isShow);
}

// A screen opens another by its index alone, so a template that is missing or lost its class shows only when it is
// opened.
TEST_F(GameTest, EveryIndexThatCanBeOpenedHasATemplateOfItsKind) {
  BootToBareMenu();
  for (int i = 0; i <= static_cast<int>(DialogIndex::BoosterDialog3vs3); ++i) {
    const auto index = static_cast<DialogIndex>(i);
    // An index without a template name cannot be opened.
    if (TemplateNameOf(index).empty()) continue;
    const Node* dialog = DialogManager::I().dialog_Pool->Instance(TemplateNameOf(index));
    EXPECT_TRUE(dialog && dialog->Get<BaseDialog>()) << NameOf(index);
  }
  // These two have a name and no class.
  const std::set<ViewIndex> unmade = {ViewIndex::SettingView, ViewIndex::IAPShopView};
  for (int i = 0; i <= static_cast<int>(ViewIndex::ArenaView); ++i) {
    const auto index = static_cast<ViewIndex>(i);
    const Node* view = ViewManager::I().view_Pool->Instance(TemplateNameOf(index));
    // The comparison works both ways: it fails if a view lacks its class, and also if one listed
    // as unmade has gained one.
    EXPECT_EQ(view && view->Get<View>(), !unmade.contains(index)) << NameOf(index);
  }
  for (const char* popup : {"ui/Popup/PopupRevive", "ui/Popup/PopupDailyGift", "ui/Popup/ToolTip",
                            "ui/Popup/PopupWinTournament", "ui/Popup/PopupLanguage"})
    EXPECT_TRUE(Resources::I().HasTemplate(popup)) << popup;
}

}  // namespace
}  // namespace ember
