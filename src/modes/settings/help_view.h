// The controls on one page, above a paused fight.
#pragma once

#include "ui/view.h"

namespace ember {

class HelpView final : public View {
 public:
  void OnBack() override;
};

}  // namespace ember
