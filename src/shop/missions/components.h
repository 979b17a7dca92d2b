// The component types of the daily missions.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterMissionComponents(ComponentRegistry& registry);

}  // namespace ember
