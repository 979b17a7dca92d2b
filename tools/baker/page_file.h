// Writes an atlas page as a small PNG file. Flat art loses nothing that shows when a page is cut down to 256 colours,
// and shrinks to a third. Gradients and glows would show bands, so the sprites that have them keep their exact pixels.
#pragma once

#include <vector>

#include "baker/files.h"
#include "baker/image.h"

namespace ember::baker {

struct PageSprite {
  PixelRect area;       // Of the page, padding included.
  bool opaque = false;  // Must stay without a see-through pixel.
};

// The sprites are judged one by one. One keeps its exact pixels where the reduction would show, or where it would make
// a clear pixel visible or, on an opaque sprite, an opaque pixel see-through: what the game leaves undrawn or draws
// without blending rests on those.
void SavePage(const Image& page, const std::vector<PageSprite>& sprites, const fs::path& png);

}  // namespace ember::baker
