/*
 * Finds the boxes that a box, a circle or a ray meets. Each public cast supplies a test, and Cast
 * runs it on every collider whose layer is in the mask, then sorts what it finds into CastHits by
 * distance. World boxes are worked out anew for each cast, so none is kept here that could go
 * stale.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/run.h"

namespace ember {
namespace {

// `right` must be a unit vector, since Along measures lengths by projecting onto it.
struct OrientedBox {
  Vec2 centre, right, half;

  Vec2 Up() const { return {-right.y, right.x}; }
  Vec2 Along(Vec2 vector) const { return {glm::dot(vector, right), glm::dot(vector, Up())}; }
  // Half the length of the box's shadow on a unit axis.
  float Reach(Vec2 axis) const { return glm::dot(half, glm::abs(Along(axis))); }

  Vec2 Nearest(Vec2 point) const {
    const Vec2 local = Along(point - centre);
    const Vec2 inside = glm::clamp(local, -half, half);
    // A point inside comes back untouched, so its distance is exactly 0, free of rounding from the
    // turn to the box's axes and back.
    return inside == local ? point : centre + right * inside.x + Up() * inside.y;
  }

  // Two boxes are apart exactly when their shadows are apart on one of their four side directions.
  // Boxes that just touch overlap.
  bool Overlaps(const OrientedBox& other) const {
    for (const Vec2& axis : {right, Up(), other.right, other.Up()})
      if (std::abs(glm::dot(other.centre - centre, axis)) > Reach(axis) + other.Reach(axis)) return false;
    return true;
  }

  // Narrows the stretch of the ray that lies between both pairs of sides. For a box of half size 1
  // centred at (5, 0), a ray from the origin along x enters at 4 and leaves at 6; with length 3 it
  // ends first and misses.
  std::optional<Vec2> Entry(Vec2 origin, Vec2 direction, float length) const {
    const Vec2 from = Along(origin - centre), step = Along(direction);
    float enter = 0, leave = length;
    for (int axis = 0; axis < 2; ++axis) {
      // A ray parallel to these sides never crosses them, and dividing by its zero step would give
      // infinities or NaN.
      if (step[axis] == 0) {
        if (std::abs(from[axis]) > half[axis]) return std::nullopt;
        continue;
      }
      const float low = (-half[axis] - from[axis]) / step[axis], high = (half[axis] - from[axis]) / step[axis];
      enter = std::max(enter, std::min(low, high));
      leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(origin + direction * enter) : std::nullopt;
  }
};

OrientedBox WorldBox(const BoxCollider& collider) {
  const Affine world = collider.GetNode().WorldTransform();
  const Vec2 scale{glm::length(world.x), glm::length(world.y)};
  // A node scaled to nothing along x has no direction left, so any unit vector will do.
  return {world.Point(collider.offset), scale.x > 0 ? world.x / scale.x : Vec2{1, 0},
          glm::abs(collider.size) * scale * 0.5f};
}

CastHit HitAt(Vec2 point, Vec2 from) { return {nullptr, point, glm::distance(from, point)}; }

}  // namespace

void CastHits::Insert(const CastHit& hit) {
  if (count == hits.size() && hit.distance >= hits.back().distance) return;
  count = std::min(count + 1, hits.size());
  std::size_t place = count - 1;
  // Only strictly farther hits move back, so equal ones keep the order of insertion. When the
  // array is full, the farthest is overwritten.
  for (; place > 0 && hits[place - 1].distance > hit.distance; --place) hits[place] = hits[place - 1];
  hits[place] = hit;
}

template <class Test>
CastHits Physics::Cast(LayerMask mask, Test test) {
  CastHits hits;
  for (BoxCollider* collider : RunState<Physics>().colliders) {
    if (!(collider->GetNode().layer & mask)) continue;
    if (const std::optional<CastHit> hit = test(WorldBox(*collider)))
      hits.Insert({collider, hit->point, hit->distance});
  }
  return hits;
}

CastHits Physics::BoxCast(Vec2 centre, Vec2 size, float degrees, LayerMask mask) {
  const OrientedBox cast{centre, Direction(degrees), glm::abs(size) * 0.5f};
  return Cast(mask, [&](const OrientedBox& box) {
    return cast.Overlaps(box) ? std::optional(HitAt(box.Nearest(centre), centre)) : std::nullopt;
  });
}

CastHits Physics::CircleCast(Vec2 centre, float radius, LayerMask mask) {
  return Cast(mask, [&](const OrientedBox& box) {
    const CastHit hit = HitAt(box.Nearest(centre), centre);
    return hit.distance <= radius ? std::optional(hit) : std::nullopt;
  });
}

CastHits Physics::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
  return Cast(mask, [&](const OrientedBox& box) {
    const std::optional<Vec2> entry = box.Entry(origin, direction, length);
    return entry ? std::optional(HitAt(*entry, origin)) : std::nullopt;
  });
}

}  // namespace ember
