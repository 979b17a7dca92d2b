// The component types of fragment conversion and the soul stones.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterConvertComponents(ComponentRegistry& registry);

}  // namespace ember
