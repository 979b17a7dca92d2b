// The component types of the reward dialogs and their cards.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterRewardComponents(ComponentRegistry& registry);

}  // namespace ember
