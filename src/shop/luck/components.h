// The component types of the wheel, the small games of chance and the refill of lives.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterLuckComponents(ComponentRegistry& registry);

}  // namespace ember
