// A full screen. The ViewManager makes one instance from ui/View/<name> and reuses it, so Setup must reset what an
// earlier visit left. A visit runs Setup, Localize, PreWalkIn, WalkedIn, and then PreWalkOut and WalkedOut. See
// docs/screens.md.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/params/view_params.h"
#include "ui/view_index.h"

namespace ember {

class BaseDialog;

class View : public Component {
 public:
  ViewIndex viewID = ViewIndex::None;

  // Shows the nodes named objX2 while the double sale runs.
  virtual void Setup(const ViewParams& params);
  virtual void Refresh() {}
  // For texts composed in code; also called when the language changes. A text with a key needs nothing.
  virtual void Localize() {}

  virtual void PreWalkIn() {}
  virtual float WalkIn() { return 0; }  // Seconds until WalkedIn.
  virtual void WalkedIn() {}
  virtual void PreWalkOut() {}
  virtual float WalkOut() { return 0; }  // Seconds until WalkedOut.
  virtual void WalkedOut() {}

  virtual void OnBack() {}
  // The end of the back-key chain (ui/back_key.h), which the manager runs for the view.
  virtual void OnBackKey() { OnBack(); }
  virtual bool BackKeyCloses(const BaseDialog& dialog) const;  // Unless it is marked isSkipDevice.

  // These and OnBack are handlers of every view's template.
  void OnShowPacks();
  void OnShowGemPacks();
  void OnShowCoinPacks();
  virtual void OnShowChest();
  void OnShowTicket();

  void Bind(Binder& fields) override;

 private:
  std::vector<Ref<Node>> objX2;
};

// Current while no screen is wanted: at start-up and during a fight.
class EmptyView final : public View {};

}  // namespace ember
