/*
 * Declares the call that registers the booster dialogs as components.
 */
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterBoosterComponents(ComponentRegistry& registry);

}  // namespace ember
