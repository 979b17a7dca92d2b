// Casts against the active box colliders whose layer is in a mask. Nothing moves or bounces here: a cast only asks what
// is there now. Casts do not allocate, and answer in the same order on every host.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/physics/box_collider.h"

namespace ember {

struct CastHit {
  BoxCollider* collider = nullptr;  // Good until the end of the frame, though it may be switched off before.
  Vec2 point{0};                    // Where a ray enters; for a shape, the collider's point nearest to its centre.
  float distance = 0;               // From the ray's origin or the shape's centre to `point`.
};

// The nearest hits of a cast, nearest first. Of two equally near, the collider that woke first comes first.
class CastHits {
 public:
  const CastHit* begin() const { return hits.data(); }
  const CastHit* end() const { return hits.data() + count; }
  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
  const CastHit& front() const { return hits.front(); }

  void Insert(const CastHit& hit);

 private:
  std::array<CastHit, 16> hits;
  std::size_t count = 0;
};

class Physics {
 public:
  static CastHits BoxCast(Vec2 centre, Vec2 size, float degrees, LayerMask mask);
  static CastHits CircleCast(Vec2 centre, float radius, LayerMask mask);
  // `direction` is a unit vector. A ray that starts inside a collider hits it at distance 0.
  static CastHits RayCast(Vec2 origin, Vec2 direction, float length, LayerMask mask);

 private:
  friend class BoxCollider;

  template <class Test>
  static CastHits Cast(LayerMask mask, Test test);

  std::vector<BoxCollider*> colliders;  // In the order in which they woke.
};

}  // namespace ember
