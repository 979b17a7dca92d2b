// The two screen shapes for which screens shift their layout.
#pragma once

#include <cmath>

#include "engine/base/screen.h"

namespace ember {

struct ThisPlatform {
  static bool IsIphoneX() { return Screen::Aspect() >= 2.1f; }                       // A long phone.
  static bool IsTablet() { return std::nearbyint(1000 / Screen::Aspect()) == 750; }  // 4:3.
};

}  // namespace ember
