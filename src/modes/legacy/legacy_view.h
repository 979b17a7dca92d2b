// What the older mode screens share: the arcade backdrop behind them, and switching behind the view curtain.
#pragma once

#include "ui/view.h"

namespace ember {

class LegacyView : public View {
 public:
  void PreWalkIn() override;

 protected:
  static void SwitchTo(ViewIndex view);
  static void ClearBackTo(ViewIndex view);  // Empties the back stack first.
};

}  // namespace ember
