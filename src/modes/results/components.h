// The component types of the popups that end a fight.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterResultComponents(ComponentRegistry& registry);

}  // namespace ember
