/*
 * Holds what painters share: snapshot keys, and the breaking up of a sprite into quads.
 */
#include "engine/render/painter.h"

#include <atomic>

namespace ember {

namespace {

// Atomic, so threads asking at once get different keys. The first key is 1.
std::atomic<std::uint64_t> lastSnapshotKey{0};

}  // namespace

std::uint64_t Painter::NewSnapshotKey() { return ++lastSnapshotKey; }

std::uint64_t Painter::LastSnapshotKey() { return lastSnapshotKey; }

void Painter::DrawSprite(const Sprite& sprite, const Affine& place, Color tint, bool additive) {
  // Layers come first and so lie beneath the sprite's own quad. Each may have layers itself, with
  // places and tints multiplying down.
  for (const Sprite::Layer& layer : sprite.layers)
    DrawSprite(*layer.sprite, place * layer.place, tint * layer.tint, additive);
  // A sprite with no page is only its layers.
  if (sprite.page.empty()) return;
  const Rect area{sprite.quad.min - sprite.pivot, sprite.quad.max - sprite.pivot};
  DrawQuad(&sprite, CornersOf(area, sprite.uv, tint, place), additive);
}

std::array<Painter::Corner, 4> CornersOf(const Rect& area, const Rect& uv, Color color, const Affine& place) {
  return {{{place.Point(area.min), uv.min, color},
           {place.Point({area.max.x, area.min.y}), {uv.max.x, uv.min.y}, color},
           {place.Point(area.max), uv.max, color},
           {place.Point({area.min.x, area.max.y}), {uv.min.x, uv.max.y}, color}}};
}

}  // namespace ember
