// The component types of core/ and data/.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace ember
