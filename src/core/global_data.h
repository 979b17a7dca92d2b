// Keeps its top-level node across scene loads. A newer node of the same name replaces the one that was kept, except
// that a second "!EventSystem" gives way to the first.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class GlobalData final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace ember
