// The component types of the fighters and their skills.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterFightComponents(ComponentRegistry& registry);

}  // namespace ember
