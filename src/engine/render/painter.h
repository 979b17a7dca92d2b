// What a Graphic draws with. Positions are in the space of the graphic's node.
#pragma once

#include <array>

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

  virtual ~Painter() = default;

  // The sprite at its own size, with its pivot at the origin of `place`.
  void DrawSprite(const Sprite& sprite, const Affine& place, Color tint, bool additive = false);
  // Corners go round the quad. A null sprite fills it with plain colour.
  virtual void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) = 0;
  virtual void DrawGlyph(const Glyph& /*glyph*/, bool /*additive*/) {}
  // False when nothing inside `area` can be seen, so that a graphic of many pieces can skip its work.
  virtual bool Shows(const Rect& /*area*/) const { return true; }
  virtual float PixelSize() const { return 1; }  // Of a pixel of the screen.
};

// The corners of `area` with those of `uv`, anticlockwise from the bottom left.
std::array<Painter::Corner, 4> CornersOf(const Rect& area, const Rect& uv, Color color, const Affine& place = {});

}  // namespace ember
