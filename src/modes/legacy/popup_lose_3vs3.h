// An older defeat popup of the 3-against-3 battle, which the game replaced by PopupLose. It shows an interstitial as
// it leaves, except on the way to the heroes that its guide points at. Nothing in the game opens it.
#pragma once

#include "modes/results/defeat_popup.h"

namespace ember {

class PopupLose3vs3 final : public DefeatPopup {
 public:
  void Show() override;

 private:
  void Leave(ViewIndex view, std::shared_ptr<const ViewParams> params) override;
  void OnUpgrade() override;

  bool guided = false;  // The guide led away, so no advert follows.
};

}  // namespace ember
