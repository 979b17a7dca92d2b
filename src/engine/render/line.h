// A band along a list of points, in its node's space. Attributes: docs/templates.md.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ember {

class Line final : public Graphic {
 public:
  enum class Mode { Stretch, Tile };

  std::vector<Vec2> points;
  float width = 4;
  const Sprite* sprite = nullptr;  // Its x axis runs along the line. Null is plain colour.
  Mode mode = Mode::Stretch;
  float tileOffset = 0;  // In tiles; a growing offset moves the picture towards the first point.
  float tileScale = 1;   // Of a tile's length, against the one that keeps the sprite's shape.

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  void DrawPlain(Painter& painter) const;
  void DrawTiles(Painter& painter) const;
  Vec2 SideAt(std::size_t index) const;
};

}  // namespace ember
