// What a Graphic draws with. Positions are in the space of the graphic's node.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace ember {

class Font;

class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;  // Of the sprite's page.
    Color color;
  };
  using Quad = std::array<Corner, 4>;

  struct Glyph {
    const Font* font = nullptr;
    int index = 0;
    Vec2 pen{0};   // On the baseline.
    Vec2 size{0};  // Of the em square.
    Color color;
    float swell = 0;  // Ems added all round the shape, which makes an outline.
  };

  // Paints a picture in a space of its own with the tint and blending that it is given, into a painter and at `place`
  // in that painter's space.
  using Painting = std::function<void(Painter&, const Affine& place, Color tint, bool additive)>;

  virtual ~Painter() = default;

  // A key that no other snapshot has had. Keys grow, so those of a step are above all that came before.
  static std::uint64_t NewSnapshotKey();
  static std::uint64_t LastSnapshotKey();

  // The sprite at its own size, with its pivot at the origin of `place`.
  void DrawSprite(const Sprite& sprite, const Affine& place, Color tint, bool additive = false);
  // Corners go round the quad. A null sprite fills it with plain colour.
  virtual void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) = 0;
  virtual void DrawGlyph(const Glyph& /*glyph*/, bool /*additive*/) {}
  // What `paint` draws untinted, taken as one picture by the first frame that shows `key`, at that share of the
  // screen's `resolution`, and shown at `place` with `tint`. While frames go on showing the key, they show that picture
  // and do not paint it again. Painters that keep no pictures have it paint directly, in the tint.
  virtual void DrawSnapshot(std::uint64_t /*key*/, const Affine& place, Color tint, bool additive,
                            const Painting& paint, float /*resolution*/) {
    paint(*this, place, tint, additive);
  }
  // False when nothing inside `area` can be seen, so that a graphic of many pieces can skip its work.
  virtual bool Shows(const Rect& /*area*/) const { return true; }
  virtual float PixelSize() const { return 1; }  // Of a pixel of the screen.
};

// The corners of `area` with those of `uv`, anticlockwise from the bottom left.
std::array<Painter::Corner, 4> CornersOf(const Rect& area, const Rect& uv, Color color, const Affine& place = {});

}  // namespace ember
