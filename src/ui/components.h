// The component types of the view and dialog framework.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace ember
