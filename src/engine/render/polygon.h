// A small convex polygon that can be cut down, its texture and colours staying where they were.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/render/painter.h"

namespace ember {

class Polygon {
 public:
  static constexpr std::size_t kMostCorners = 16;

  // Eight corners at most, so that two rectangles can cut it.
  explicit Polygon(std::span<const Painter::Corner> start);

  // Keeps the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  void CutTo(const Rect& area);
  // Keeps what lies where x + y is within the x range of `diagonals`, and x - y within its y range.
  void CutToDiagonals(const Rect& diagonals);

  // Fewer than three mean that nothing is left.
  std::span<const Painter::Corner> Corners() const { return {corners.data(), count}; }

 private:
  std::array<Painter::Corner, kMostCorners> corners;
  std::size_t count;
};

}  // namespace ember
