/*
 * Places box colliders in an empty scene and casts rays, circles and boxes at them. Box builds a
 * named node on a layer, and Names joins the hits in their order, so one string checks both which
 * colliders were hit and how they were sorted.
 */
#include "engine/physics/physics.h"

#include <string>

#include "support/game_test.h"

namespace ember {
namespace {

class Casts : public EngineTest {
 protected:
  static Node& Box(std::string name, Vec2 position, Vec2 size, std::string_view layer = "Solid") {
    Node& node = Node::Create(std::move(name));
    node.position = position;
    node.layer = Layer(layer);
    node.Add<BoxCollider>().size = size;
    return node;
  }

  static std::string Names(const CastHits& hits) {
    std::string names;
    for (const CastHit& hit : hits) names += hit.collider->GetNode().name;
    return names;
  }

  const LayerMask solid = Layer("Solid");
};

TEST_F(Casts, FindActiveCollidersOfTheMaskNearestFirst) {
  // Created first but farthest from the ray's start. a and b lie at the same distance and keep the
  // order of their creation.
  Box("c", {30, 0}, {4, 4});
  Box("a", {10, 0}, {4, 4});
  Box("b", {10, 0}, {4, 4});
  Box("other", {5, 0}, {4, 4}, "Ghost");
  Box("off", {5, 0}, {4, 4}).SetActive(false);
  Box("gone", {5, 0}, {4, 4}).DestroyNow();

  EXPECT_EQ(Names(Physics::RayCast({0, 0}, {1, 0}, 100, solid)), "abc");
  EXPECT_EQ(Names(Physics::CircleCast({40, 0}, 100, solid)), "cab");
  // The cast box reaches x = 10, which touches a and b (from 8) but not c (from 28).
  EXPECT_EQ(Names(Physics::BoxCast({0, 0}, {20, 2}, 0, solid | Layer("Ghost"))), "otherab");
}

TEST_F(Casts, ACrowdIsCutToTheNearest) {
  // Made farthest first, so a cut by order of creation would lose the near ones. The nth nearest
  // box begins at 10n - 1.
  for (int i = 40; i > 0; --i) Box("x", {i * 10, 0}, {2, 2});
  const CastHits hits = Physics::RayCast({0, 0}, {1, 0}, 1000, solid);
  EXPECT_FLOAT_EQ(hits.front().distance, 9);
  EXPECT_FLOAT_EQ((hits.end() - 1)->distance, hits.size() * 10 - 1);
}

TEST_F(Casts, ARayHitsWhereItEnters) {
  Box("a", {20, 0}, {10, 10});
  // The box spans x from 15 to 25, so a ray of 16 reaches it and one of 14 does not.
  EXPECT_EQ(Physics::RayCast({0, 2}, {1, 0}, 16, solid).front().point, Vec2(15, 2));
  EXPECT_EQ(Physics::RayCast({18, 0}, {0, 1}, 1, solid).front().point, Vec2(18, 0)) << "from inside";
  EXPECT_TRUE(Physics::RayCast({0, 0}, {1, 0}, 14, solid).empty()) << "too short";
  EXPECT_TRUE(Physics::RayCast({0, 6}, {1, 0}, 99, solid).empty()) << "alongside";
  EXPECT_TRUE(Physics::RayCast({0, 0}, {-1, 0}, 99, solid).empty()) << "away";
}

TEST_F(Casts, ShapesRespectCornersTurnsAndMirrors) {
  Node& beam = Box("a", {0, 0}, {100, 2});
  beam.Get<BoxCollider>()->offset = {50, 0};
  // The beam's corner is at (100, 1). From (104, 5) it is 5.66 away, beyond the radius of 5; from
  // (103, 4) it is 4.24.
  EXPECT_TRUE(Physics::CircleCast({104, 5}, 5, solid).empty()) << "past the corner";
  EXPECT_FALSE(Physics::CircleCast({103, 4}, 5, solid).empty());
  EXPECT_TRUE(Physics::BoxCast({50, 20}, {60, 2}, 0, solid).empty());
  EXPECT_FALSE(Physics::BoxCast({50, 20}, {60, 2}, 45, solid).empty());

  beam.rotation = 45;
  EXPECT_FALSE(Physics::BoxCast({50, 50}, {4, 4}, 0, solid).empty());
  // The turned beam runs along the diagonal, about 21 units from this box, though its upright
  // bounds contain it.
  EXPECT_TRUE(Physics::BoxCast({50, 20}, {4, 4}, 0, solid).empty()) << "only inside its bounds";

  beam.rotation = 0;
  // Mirrored and doubled about the node's origin, offset included, the beam now spans x from -200
  // to 0.
  beam.scale = {-2, 1};
  EXPECT_FALSE(Physics::CircleCast({-190, 0}, 1, solid).empty());
  EXPECT_TRUE(Physics::CircleCast({10, 0}, 1, solid).empty());
}

}  // namespace
}  // namespace ember
