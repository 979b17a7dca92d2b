// The component types of the wheel and the small games of chance.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterLuckComponents(ComponentRegistry& registry);

}  // namespace ember
