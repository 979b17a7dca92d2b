// A glyph as the distance to its edge at each point of a grid. One such picture draws the glyph sharply at many sizes,
// and its outline at any width.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace ember {

struct DistanceField {
  // Ems: the value 0 is this far outside the shape, and 255 this far inside.
  static constexpr float kOutside = 0.28f, kInside = 0.06f;
  static constexpr float kMaxSwell = 0.25f;

  DistanceField(const std::vector<Font::Edge>& outline, float pixelsPerEm);

  // Factor and addend that turn a value (from 0 to 1) into the coverage of a screen pixel by the swollen shape.
  static Vec2 Ramp(float swell, float emPixels);

  int width = 0, height = 0;
  Rect area;                         // Ems, from the first point of the grid to the last.
  std::vector<std::uint8_t> values;  // Rows from the bottom.
};

}  // namespace ember
