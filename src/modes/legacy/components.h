/*
 * Declares the call that registers the older mode screens' components.
 */
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterLegacyComponents(ComponentRegistry& registry);

}  // namespace ember
