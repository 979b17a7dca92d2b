// Portraits that are stacked from a rig's own head slots, so that every skin has one and none needs baking.
#pragma once

#include <string>

namespace ember {

// For the rest of the run, `prefix` and the name of one of the skeleton's skins name a sprite of 128 by 128.
void AddPortraits(std::string prefix, std::string skeletonPath);

}  // namespace ember
