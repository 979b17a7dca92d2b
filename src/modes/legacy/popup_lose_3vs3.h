// An older defeat popup of the 3-against-3 battle, which the game replaced by PopupLose. It shows an interstitial as
// it leaves. Nothing in the game opens it.
#pragma once

#include "modes/results/defeat_popup.h"

namespace ember {

class PopupLose3vs3 final : public DefeatPopup {
 public:
  void Show() override;

 private:
  void Leave(ViewIndex view, std::shared_ptr<const ViewParams> params) override;
};

}  // namespace ember
