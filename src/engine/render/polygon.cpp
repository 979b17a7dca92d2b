/*
 * Clips a convex polygon by one line at a time, interpolating position, texture coordinates and
 * colour alike where an edge crosses it. The rectangle and diagonal cuts are four such cuts each.
 */
#include "engine/render/polygon.h"

#include <algorithm>

namespace ember {

Polygon::Polygon(std::span<const Painter::Corner> start) : count(start.size()) {
  std::copy(start.begin(), start.end(), corners.begin());
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
  const Polygon whole = *this;
  const auto keep = [&](const Painter::Corner& corner) {
    // A cut adds at most one corner to a convex polygon, so eight corners and eight cuts just fit
    // in sixteen.
    if (count < corners.size()) corners[count++] = corner;
  };
  count = 0;
  for (std::size_t i = 0; i < whole.count; ++i) {
    const Painter::Corner &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
    const float fromSide = glm::dot(from.position - point, normal), toSide = glm::dot(to.position - point, normal);
    if (fromSide >= 0) keep(from);
    // A corner on the line gives 0 here, so it is not added twice. Sides of 1 and -3 give t = 1 /
    // 4.
    if (fromSide * toSide < 0) {
      const float t = fromSide / (fromSide - toSide);
      keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
    }
  }
}

void Polygon::CutTo(const Rect& area) {
  Cut(area.min, {1, 0});
  Cut(area.min, {0, 1});
  Cut(area.max, {-1, 0});
  Cut(area.max, {0, -1});
}

void Polygon::CutToDiagonals(const Rect& diagonals) {
  // Half the bound in both coordinates is a point where x + y equals it. An infinite bound cuts
  // nothing.
  Cut(Vec2{diagonals.min.x / 2}, {1, 1});
  Cut(Vec2{diagonals.max.x / 2}, {-1, -1});
  Cut({diagonals.min.y / 2, -diagonals.min.y / 2}, {1, -1});
  Cut({diagonals.max.y / 2, -diagonals.max.y / 2}, {-1, 1});
}

}  // namespace ember
