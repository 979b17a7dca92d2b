// The component types of the battle scenes.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterBattleComponents(ComponentRegistry& registry);

}  // namespace ember
