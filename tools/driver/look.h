// What a player would see of one thing in the running game, for tests that watch it from outside, as in a browser: a
// JSON array with an object for each control, or else each shown node, of that name (named as in play scripts),
// front-most first. Each has its centre in pixels from the display's top left (`x`, `y`), whether a touch there would
// reach and work it (`usable`), and the text it shows, if any (`text`).
#pragma once

#include <string>
#include <string_view>

namespace ember::sight {

std::string Look(std::string_view name);

}  // namespace ember::sight
