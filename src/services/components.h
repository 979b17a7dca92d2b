// The component types of the outside services and of their local providers.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterServiceComponents(ComponentRegistry& registry);

}  // namespace ember
