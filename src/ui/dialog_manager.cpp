/*
 * Keeps the open dialogs on a stack and leads each through its showing. Show finds the reused
 * instance and hands it to Open, which stacks it and runs its callbacks; Close, Hide and a showing
 * that throws end in Dismiss, which unstacks it, runs onClose and redraws the dialog below. The
 * tool tip, the language and tournament popups and the purchase overlay stand outside the stack
 * and have calls of their own.
 */
#include "ui/dialog_manager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "ui/effects/flying_reward.h"
#include "ui/pending_reward.h"
#include "ui/widgets/tool_tip.h"

namespace ember {
namespace {

// The special popup, made on first use, in front of the manager's other children.
template <class Popup>
Popup& InFront(Ref<Popup>& popup, std::string_view path, Node& parent) {
  if (!popup) popup = &Instantiate<Popup>(path, &parent);
  popup->GetNode().BringToFront();
  return *popup;
}

}  // namespace

void DialogManager::Bind(Binder& fields) {
  fields.Sibling(dialog_Pool);
  fields.Child("tfLoadingIAP", tfLoadingIAP);
  fields.Child("tfFlyingRewards", tfFlyingRewards);
  fields.Required("fxClaimCoin", fxClaimCoin);
  fields.Required("fxClaimDiamond", fxClaimDiamond);
  fields.Required("fxClaimTicketSpin", fxClaimTicketSpin);
  fields.Required("fxClaimDogtag", fxClaimDogtag);
  fields.Value("vtTargetCoin", vtTargetCoin);
  fields.Value("vtTargetDiamond", vtTargetDiamond);
  fields.Value("vtTargetTicketSpin", vtTargetTicketSpin);
  fields.Value("vtTargetDogtag", vtTargetDogtag);
}

void DialogManager::OnCreate() {
  Localization::I().onLanguageChanged.Subscribe(this, [this] {
    // Covered dialogs are on the stack too, so they change language along with the front one.
    for (BaseDialog* dialog : dialogStack) dialog->Localize();
  });
}

BaseDialog* DialogManager::Show(DialogIndex dialogID, const DialogParams& params, Action onClose) {
  const Node* instance = I().dialog_Pool->Instance(TemplateNameOf(dialogID));
  BaseDialog* dialog = instance ? instance->Get<BaseDialog>() : nullptr;
  if (!dialog) {
    LogError("[DialogManager] View template not found: {}", NameOf(dialogID));
    // The follow-up runs even though nothing opened, so that a flow waiting for the close goes on.
    if (onClose) onClose();
    return nullptr;
  }

  dialog->dialogID = dialogID;
  // Set before Open, so that it also runs when the dialog closes itself during Setup. If the
  // dialog is already open, this joins the earlier showing's onClose, and both run at the next
  // close.
  dialog->AddOnClose(std::move(onClose));
  try {
    I().Open(*dialog, params);
  } catch (const std::exception& error) {
    LogError("[DialogManager] Cannot show {}: {}", NameOf(dialogID), error.what());
    // A throw from Setup or a later callback ends like a usual close: the dialog leaves the stack
    // and onClose runs.
    I().Dismiss(*dialog);
  }
  return dialog->isShow ? dialog : nullptr;
}

// The dialog is on the stack before any of its own code runs, so that whatever it closes then is itself.
void DialogManager::Open(BaseDialog& dialog, const DialogParams& params) {
  // An open dialog that is shown again first ends its old showing, without running onClose, so it
  // does not stand on the stack twice.
  if (IsOpen(dialog)) EndShowing(dialog);
  dialogStack.emplace_back(&dialog);
  currentDialog = &dialog;
  dialog.GetNode().BringToFront();
  dialog.SetActive(true);

  dialog.Setup(params);
  if (!IsOpen(dialog) || dialog.isShow) return;  // It closed itself, and may even have been shown anew since.
  dialog.isShow = true;
  dialog.Localize();
  dialog.WalkIn();
  // WalkIn may have closed the dialog, and then nothing may be paid or started.
  if (dialog.isShow) dialog.OnShown();
}

// The part shared by a close and a renewed showing. It leaves the node active and onClose in
// place; Dismiss sees to those.
void DialogManager::EndShowing(BaseDialog& dialog) {
  std::erase(dialogStack, &dialog);
  // When the last dialog goes, currentDialog still points to it, so a set pointer does not mean
  // that a dialog is open.
  if (!dialogStack.empty()) currentDialog = dialogStack.back();
  // The exchange lets WalkOut run once for a showing, and not at all for a dialog that closed
  // during Setup.
  if (std::exchange(dialog.isShow, false)) Guarded([&] { dialog.WalkOut(); });
  dialog.StopRoutines();
  PendingReward::PayAll(dialog.GetNode());
}

void DialogManager::Dismiss(BaseDialog& dialog) {
  // Also stops the recursion: SetActive(false) below comes back here through OnDeactivate, when
  // the dialog is already off the stack.
  if (!IsOpen(dialog)) return;
  const bool wasOnTop = dialogStack.back() == &dialog;
  // Taken out before anything runs, because the action may show this same dialog again with a new
  // onClose, which must wait for its own close.
  const Action onClose = std::exchange(dialog.onClose, nullptr);
  EndShowing(dialog);
  dialog.SetActive(false);
  if (onClose) Guarded(onClose);

  // Closing a covered dialog leaves the front one as it was. The top is looked up after onClose,
  // so if that opened a dialog, it is the one redrawn.
  if (BaseDialog* top = ShownDialog(); top && wasOnTop) {
    top->Localize();
    top->WalkIn();
  }
}

void DialogManager::Hide() {
  DialogManager& manager = I();
  if (manager.isShowLoadingIAP) return;
  if (manager.HasPopupLanguage()) return manager.HidePopupLanguage();
  // One call closes one thing: the language popup, else the tip, else the front dialog. A tutorial
  // dialog in front keeps the tip open too, since MayClose is asked first.
  if (!manager.MayClose() || manager.IsCloseToolTip()) return;
  Hide(manager.currentDialog);
}

void DialogManager::HideAndRun(BaseDialog* dialog, const Action& callback) {
  DialogManager& manager = I();
  if (!dialog || !manager.MayClose()) return;
  // Only the current dialog can be closed this way; for another one the callback is dropped and
  // the mix-up logged.
  if (dialog != manager.currentDialog) {
    LogError("[DialogManager] Hide wrong dialog!!!");
    LogError("Current dialog: {}", NameOf(manager.currentDialog ? manager.currentDialog->dialogID : DialogIndex::None));
    LogError("Hide dialog: {}", NameOf(dialog->dialogID));
    return;
  }
  manager.Dismiss(*dialog);
  if (callback) callback();
}

BaseDialog* DialogManager::ShownDialog() {
  BaseDialog* dialog = CurrentDialog();
  // isShow is set only after Setup, so a dialog that is still being set up does not count.
  return dialog && dialog->isShow ? dialog : nullptr;
}

bool DialogManager::IsOpen(const BaseDialog& dialog) const {
  return std::find(dialogStack.begin(), dialogStack.end(), &dialog) != dialogStack.end();
}

// Looks at the front dialog alone; with an empty stack only the purchase overlay can forbid
// closing.
bool DialogManager::MayClose() const {
  return !isShowLoadingIAP && (dialogStack.empty() || !dialogStack.back()->IsTutorial());
}

void DialogManager::OnClaimCoin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone, Action allDone) {
  FlyReward(*fxClaimCoin, *tfFlyingRewards,
            {RewardKind::COIN, value, std::move(location), from, to, std::move(oneDone), std::move(allDone)});
}

void DialogManager::OnClaimDiamond(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                   Action allDone) {
  FlyReward(*fxClaimDiamond, *tfFlyingRewards,
            {RewardKind::GEM, value, std::move(location), from, to, std::move(oneDone), std::move(allDone)});
}

void DialogManager::OnClaimTicketSpin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone,
                                      Action allDone) {
  FlyReward(*fxClaimTicketSpin, *tfFlyingRewards,
            {RewardKind::TICKET_SPIN, value, std::move(location), from, to, std::move(oneDone), std::move(allDone)});
}

void DialogManager::OnClaimDogtag(int value, Vec2 from, Vec2 to, Action oneDone, Action allDone) {
  // Takes no location, so that field of the reward stays empty.
  FlyReward(*fxClaimDogtag, *tfFlyingRewards,
            {RewardKind::LIFE, value, {}, from, to, std::move(oneDone), std::move(allDone)});
}

void DialogManager::ShowToolTip(Vec2 pos, std::string_view title, std::string_view info, Action hide, float hideTime) {
  InFront(toolTip, "ui/Popup/ToolTip", GetNode()).Show(pos, title, info, std::move(hide), hideTime);
}

bool DialogManager::HasToolTip() const { return toolTip && toolTip->IsActive(); }

// True if a tip was open and is now shut, which tells Hide that its work is done.
bool DialogManager::IsCloseToolTip() {
  if (!HasToolTip()) return false;
  toolTip->SetActive(false);
  return true;
}

void DialogManager::ShowPopupLanguage(Action callback) {
  InFront(popupLanguage, "ui/Popup/PopupLanguage", GetNode()).Show(std::move(callback));
}

void DialogManager::HidePopupLanguage() {
  if (popupLanguage) popupLanguage->Hide();
}

void DialogManager::ShowPopupWinTournament() {
  InFront(popupWinTournament, "ui/Popup/PopupWinTournament", GetNode()).Show();
}

void DialogManager::OnShowLoadingIAP() {
  // The flag is not counted: one OnHideLoadingIAP ends the wait, however often this was called.
  // While it is set, Hide and HideAndRun do nothing, but Dismiss does not check it.
  isShowLoadingIAP = true;
  tfLoadingIAP->SetActive(true);
  tfLoadingIAP->BringToFront();
}

void DialogManager::OnHideLoadingIAP() {
  isShowLoadingIAP = false;
  tfLoadingIAP->SetActive(false);
}

}  // namespace ember
