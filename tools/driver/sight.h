// What a player would see and could touch in the running game. A name is that of a node, of a component type, or of a
// button's handler, with or without its argument.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/touch_target.h"

namespace ember::sight {

Rect WholeScreen();  // Canvas units.
// A blocker as wide as the display, such as a dialog's dimmer: what is behind it is out of reach on purpose.
bool Shields(const TouchTarget& target);

// Active, not faded out, and not outside the screen. It may be covered.
bool IsShown(const Node& node);
std::vector<Node*> ShownNodes(std::string_view name);  // The last in the tree first.

// Whether a touch at its centre would reach it.
bool IsReachable(const TouchTarget& target);
// Whether one of the controls in the node can be reached and used. True for a node that has none.
bool TakesInput(Node& node);

// The front-most screen's first, and within a screen in tree order. Those that are scrolled out of view count.
std::vector<TouchTarget*> Controls(std::string_view name);
std::vector<TouchTarget*> ReachableControls();
bool IsUsable(const TouchTarget& target);

// The reachable controls and the texts, for a failure's message.
std::string Describe();

}  // namespace ember::sight
