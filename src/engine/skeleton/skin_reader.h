// Works out a skin from its record, from those it is made from, and from the rig's default skin.
#pragma once

#include <string_view>

#include "engine/skeleton/rig.h"

namespace ember {

Skin ReadSkin(const Rig& rig, std::string_view name);

}  // namespace ember
