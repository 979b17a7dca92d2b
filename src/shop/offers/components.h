// The component types of the offers.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterOfferComponents(ComponentRegistry& registry);

}  // namespace ember
