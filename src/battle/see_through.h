// Fades a control while a fighter is behind it.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class SeeThrough final : public Component {
 private:
  void OnLateFrame() override;
};

}  // namespace ember
