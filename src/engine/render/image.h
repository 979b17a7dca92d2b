// A sprite in its node's rectangle, in the world or in the interface. Attributes: docs/templates.md.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ember {

class Image final : public Graphic {
 public:
  enum class Mode { Fit, Stretch, Tile };
  enum class FillFrom { Left, Right, Bottom, Top, Clockwise, Anticlockwise };

  const Sprite* sprite = nullptr;  // Null draws nothing, unless the image is a plain colour.
  Mode mode = Mode::Fit;           // A nine-slice always stretches.
  float fill = 1;
  FillFrom fillFrom = FillFrom::Left;
  bool flipX = false, flipY = false;
  Vec2 tileOffset{0};  // In tiles; a growing offset moves the picture left and down.
  Vec2 tileScale{1};   // Of one tile, against the sprite's own size.
  float borderScale = 1;
  std::optional<Color> bottomTint;  // Makes a vertical gradient from `tint` at the top.

  void SetSprite(std::string_view name);

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  class Patches;

  bool plain = false;
  bool sized = false;     // Else, while its node has no size, it draws any sprite at that sprite's size and pivot.
  bool ownPivot = false;  // The node took the sprite's pivot, about which it then flips.
};

}  // namespace ember
