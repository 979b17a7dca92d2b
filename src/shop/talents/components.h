// The component types of the talent roulette.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterTalentComponents(ComponentRegistry& registry);

}  // namespace ember
