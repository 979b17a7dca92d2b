// Keeps the open dialogs in a stack above the current view, and hosts the special popups and the flying rewards. It
// lives for the whole run. Dialogs open and close at once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_singleton.h"
#include "ui/base_dialog.h"
#include "ui/special_popups.h"
#include "ui/ui_pooling.h"

namespace ember {

class Template;
class ToolTip;

class DialogManager final : public SceneSingleton<DialogManager> {
 public:
  // Opens the dialog on top; one that is open already moves there and begins a new showing. Returns null when it could
  // not be opened (which is logged) or closed itself at once; `onClose` has then run already.
  static BaseDialog* Show(DialogIndex dialogID, const DialogParams& params = {}, Action onClose = {});

  // Closes what is in front: the language popup, else the tooltip, else the current dialog.
  static void Hide();
  static void Hide(BaseDialog* dialog) { HideAndRun(dialog, {}); }
  static void HideAndRun(BaseDialog* dialog, const Action& callback);  // It must be the current one.

  static BaseDialog* CurrentDialog() { return I().currentDialog; }  // The last one closed, once all are closed.
  static BaseDialog* ShownDialog();                                 // The top of the stack, or null.

  // Reward icons fly from `from` to `to`, both in canvas units, and each credits its share as it lands. `location` is
  // the source tag of the wallet change. Nothing at all happens for a value below 1.
  void OnClaimCoin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone = {}, Action allDone = {});
  void OnClaimDiamond(int value, std::string location, Vec2 from, Vec2 to, Action oneDone = {}, Action allDone = {});
  void OnClaimTicketSpin(int value, std::string location, Vec2 from, Vec2 to, Action oneDone = {}, Action allDone = {});
  void OnClaimDogtag(int value, Vec2 from, Vec2 to, Action oneDone = {}, Action allDone = {});  // Lives.
  // Where the currency bar that was last shown has its icons.
  Vec2 vtTargetCoin{0}, vtTargetDiamond{0}, vtTargetTicketSpin{0}, vtTargetDogtag{0};

  void ShowToolTip(Vec2 pos, std::string_view title, std::string_view info, Action hide = {}, float hideTime = 0);
  bool HasToolTip() const;
  bool IsCloseToolTip();  // Closes it, and says whether it was open.

  void ShowPopupLanguage(Action callback);
  bool HasPopupLanguage() const { return popupLanguage && popupLanguage->isShow; }
  void HidePopupLanguage();
  void ShowPopupWinTournament();

  // While the purchase-wait overlay shows, no dialog closes.
  void OnShowLoadingIAP();
  void OnHideLoadingIAP();
  static bool IsShowLoadingIAP() { return I().isShowLoadingIAP; }

  Ref<UIPooling> dialog_Pool;

  void Bind(Binder& fields) override;

 private:
  friend class BaseDialog;

  void OnCreate() override;

  bool IsOpen(const BaseDialog& dialog) const;
  bool MayClose() const;
  void Open(BaseDialog& dialog, const DialogParams& params);
  void EndShowing(BaseDialog& dialog);
  void Dismiss(BaseDialog& dialog);

  std::vector<Ref<BaseDialog>> dialogStack;  // Newest last.
  Ref<BaseDialog> currentDialog;
  Ref<ToolTip> toolTip;
  Ref<LanguagePopupBase> popupLanguage;
  Ref<WinTournamentPopupBase> popupWinTournament;
  Ref<Node> tfLoadingIAP, tfFlyingRewards;
  bool isShowLoadingIAP = false;
  const Template *fxClaimCoin = nullptr, *fxClaimDiamond = nullptr, *fxClaimTicketSpin = nullptr,
                 *fxClaimDogtag = nullptr;
};

}  // namespace ember
