// The defeat popup of the campaign and the arena.
#pragma once

#include "modes/results/defeat_popup.h"

namespace ember {

class PopupLose final : public DefeatPopup {
 public:
  void Show() override;

 private:
  void OnHome() override;
  void OnReplay() override;
};

}  // namespace ember
