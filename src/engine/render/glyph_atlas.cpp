/*
 * Makes a glyph's distance field when it is first asked for, and packs the fields into one
 * texture, left to right on shelves. Once one does not fit, new ones are refused until Clear,
 * while those held are still found.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/text/distance_field.h"
#include "engine/text/font.h"

namespace ember {
namespace {

// Pixels to the em. A field can be drawn at about twice its size before its corners look worn.
constexpr float kCoarse = 48, kFine = 112;
constexpr float kLargestCoarse = 76;

}  // namespace

const GlyphAtlas::Slot* GlyphAtlas::Find(const Font& font, int glyph, float emPixels) {
  const bool fine = emPixels > kLargestCoarse;
  // Glyph 65 of face 1, fine, gives 65 * 256 + 2 + 1 = 16643.
  const std::uint32_t key = glyph << 8 | static_cast<int>(font.GetFace()) << 1 | (fine ? 1 : 0);
  if (const auto found = slots.find(key); found != slots.end()) return &found->second;
  if (full) return nullptr;

  const DistanceField field(font.Outline(glyph), fine ? kFine : kCoarse);
  if (shelfX + field.width > kWidth) {
    shelfY += shelfHeight;
    shelfX = shelfHeight = 0;
  }
  full = shelfY + field.height > kHeight;
  if (full) return nullptr;

  texture.Write(shelfX, shelfY, field.width, field.height, field.values.data());
  const Vec2 size{kWidth, kHeight}, corner{shelfX, shelfY};
  // Half a pixel in from each edge, so that filtering does not reach the neighbours: 10 pixels
  // from 0 span 0.5 to 9.5.
  const Rect uv{(corner + 0.5f) / size, (corner + Vec2(field.width, field.height) - 0.5f) / size};
  shelfX += field.width;
  shelfHeight = std::max(shelfHeight, field.height);
  return &slots.emplace(key, Slot{field.area, uv}).first->second;
}

void GlyphAtlas::Clear() {
  slots.clear();
  shelfX = shelfY = shelfHeight = 0;
  full = false;
}

}  // namespace ember
