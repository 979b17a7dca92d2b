// Writes an atlas page as a small PNG file. Flat art loses nothing that shows when a page is cut down to 256 colours,
// and shrinks to a third. Gradients and glows would show bands, so the sprites that have them keep their exact pixels.
#pragma once

#include <vector>

#include "baker/files.h"
#include "baker/image.h"

namespace ember::baker {

// `sprites` are the areas of the page, padding included, that are judged one by one.
void SavePage(const Image& page, const std::vector<PixelRect>& sprites, const fs::path& png);

}  // namespace ember::baker
