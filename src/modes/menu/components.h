/*
 * Declares the function that adds the menu's component to a registry.
 */
#pragma once

namespace ember {

// A forward declaration is enough here, as the registry is passed by reference.
class ComponentRegistry;

void RegisterMenuComponents(ComponentRegistry& registry);

}  // namespace ember
