// The component types of the store and its tabs.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterPurchaseComponents(ComponentRegistry& registry);

}  // namespace ember
