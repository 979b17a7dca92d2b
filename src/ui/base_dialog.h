// A popup above the current view. The DialogManager makes one instance from ui/Dialog/<name> and reuses it, so Setup
// must reset what an earlier showing left. A showing runs Setup, Localize, WalkIn and OnShown, and ends with WalkOut
// however the dialog is closed. See docs/screens.md.
#pragma once

#include "engine/scene/component.h"
#include "ui/dialog_index.h"
#include "ui/params/dialog_params.h"

namespace ember {

class BaseDialog : public Component {
 public:
  DialogIndex dialogID = DialogIndex::None;
  bool isShow = false;        // From the walk-in until it is closed.
  bool isSkipDevice = false;  // The back key leaves it open.
  Action onClose;             // Runs once, when it has closed.

  void AddOnClose(Action action);  // After what `onClose` already does.
  // Closes this dialog and no other, wherever it stands in the stack. Also allowed during Setup.
  void Close();

  // Plays the clip "Open", if the template has one.
  virtual void Setup(const DialogParams& params);
  // For texts composed in code; also called when the language changes. A text with a key needs nothing.
  virtual void Localize() {}
  // Runs again whenever a dialog above it closes, so it only redraws.
  virtual void WalkIn() {}
  // Once for a showing, after the first WalkIn: the place for whatever pays or starts something.
  virtual void OnShown() {}
  virtual void WalkOut() {}
  virtual bool IsTutorial() const { return false; }  // While true, the manager does not close it.

  // A handler of every dialog's template: a click, then Close.
  virtual void OnBack();

  void Bind(Binder& fields) override;

 protected:
  // What most buttons do: a click, Close, and then `action`, if there is one.
  void Answer(Action action);

 private:
  void OnDeactivate() final;
};

}  // namespace ember
