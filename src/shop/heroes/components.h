// The component types of the hero screen, its dialogs and the parts that show a hero.
#pragma once

#include "engine/scene/registry.h"

namespace ember {

void RegisterHeroComponents(ComponentRegistry& registry);

}  // namespace ember
