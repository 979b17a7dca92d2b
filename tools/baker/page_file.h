// Writes an atlas page as small PNG files, each a strip of its rows, so that the game never holds more than one strip's
// pixels beside the page's texture. Flat art loses nothing that shows when a page is cut down to 256 colours, and
// shrinks to a third. Gradients and glows would show bands, so the sprites that have them keep their exact pixels.
#pragma once

#include <vector>

#include "baker/files.h"
#include "baker/image.h"

namespace ember::baker {

struct PageSprite {
  PixelRect area;       // Of the page, padding included.
  bool opaque = false;  // Must stay without a see-through pixel.
  bool exact = false;   // Keeps its pixels as they are.
};

// The game may keep each channel of a page's premultiplied pixels in 4 bits, rounded to the nearest, which halves the
// memory that the art takes. Flat art loses nothing that shows there, but gradients would show bands. Whether a sprite
// has them:
bool HasGradients(const Image& image, PixelRect area);
// Dithers a sprite into the game's steps, in pixels that its premultiplying and rounding keep as they are. Clear and
// opaque pixels stay so.
void DitherIntoFourBits(Image& image, PixelRect area);

// The sprites are judged one by one. One keeps its exact pixels where the reduction would show, or where it would make
// a clear pixel visible or, on an opaque sprite, an opaque pixel see-through: what the game leaves undrawn or draws
// without blending rests on those.
// Even, so that each pixel of the half-size level comes from a single strip.
constexpr int kStripRows = 256;

// The strips are `<stem>.0.png`, `<stem>.1.png` and on, from the top.
void SavePage(const Image& page, const std::vector<PageSprite>& sprites, const fs::path& stem);

}  // namespace ember::baker
