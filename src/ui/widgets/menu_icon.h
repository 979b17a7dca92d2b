// Sets its node further to the right the wider the screen is.
#pragma once

#include "engine/base/screen.h"
#include "engine/scene/component.h"

namespace ember {

class MenuIcon final : public Component {
 private:
  void OnFirstFrame() override { GetNode().SetLocalPosition({Screen::Aspect() * 125, GetNode().LocalPosition().y}); }
};

}  // namespace ember
