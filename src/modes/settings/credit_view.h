// Names what the game is made with. All of that is in its template.
#pragma once

#include "ui/view.h"

namespace ember {

class CreditView final : public View {
 public:
  void OnBack() override;
};

}  // namespace ember
