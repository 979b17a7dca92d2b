// The component types of the settings, the language picker, the credits and the help.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterSettingComponents(ComponentRegistry& registry);

}  // namespace ember
