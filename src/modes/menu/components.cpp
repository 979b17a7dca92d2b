/*
 * Registers MenuView under the name "MenuView" in the component registry.
 */
#include "modes/menu/components.h"

#include "engine/scene/registry.h"
#include "modes/menu/menu_view.h"

namespace ember {

void RegisterMenuComponents(ComponentRegistry& registry) { registry.Add<MenuView>("MenuView"); }

}  // namespace ember
