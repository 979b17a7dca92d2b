// The component types of the gift calendar, the online rewards and the free gifts.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterDailyComponents(ComponentRegistry& registry);

}  // namespace ember
