// What a Graphic draws with. Positions are in the space of the graphic's node.
#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/render/sprite.h"

namespace ember {

class Painter {
 public:
  struct Corner {
    Vec2 position;
    Vec2 uv;  // Of the sprite's page.
    Color color;
  };

  virtual ~Painter() = default;

  // The sprite at its own size, with its pivot at the origin of `place`.
  void DrawSprite(const Sprite& sprite, const Affine& place, Color tint, bool additive = false);
  // Corners go round the quad. A null sprite fills it with plain colour.
  virtual void DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) = 0;
};

}  // namespace ember
