// The component types of the lucky wheel.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterWheelComponents(ComponentRegistry& registry);

}  // namespace ember
