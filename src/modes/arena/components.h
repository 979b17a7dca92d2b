// The component types of the arena and its team fights.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterArenaComponents(ComponentRegistry& registry);

}  // namespace ember
