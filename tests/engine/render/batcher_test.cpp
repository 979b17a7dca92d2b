/*
 * Feeds textured quads to a Batcher between Begin and Finish, then reads back its batches and
 * indices. One test counts the draw calls of a regular layout, the other checks the order of
 * random quads that overlap.
 */
#include "engine/render/batcher.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace ember {
namespace {

const Rect kView = Rect::Around(Vec2{0}, {1280, 720});

void Add(Batcher& batcher, unsigned texture, const Rect& area) {
  batcher.Add({Material::Shader::Sprite, texture}, CornersOf(area, {}, Color{}));
}

TEST(Batcher, ButtonsSideBySideShareTheirDrawCalls) {
  Batcher batcher;
  batcher.Begin(kView);
  // The buttons are 90 wide and 120 apart, so quads of one texture never touch and each layer can
  // merge across all ten.
  for (int button = 0; button < 10; ++button)
    for (const unsigned layer : {1, 2, 3}) Add(batcher, layer, Rect::Around({button * 120 - 540, 0}, Vec2{90}));
  // Its left edge is at 900 - 45 = 855, past the view's right edge at 640.
  Add(batcher, 4, Rect::Around({900, 0}, Vec2{90}));
  batcher.Finish();

  EXPECT_EQ(batcher.Batches().size(), 3);
  EXPECT_EQ(batcher.Indices().size(), 30 * 6) << "the quad off the screen is dropped";
}

TEST(Batcher, QuadsThatOverlapKeepTheirOrderAndTheirTexture) {
  Random random(7);
  Batcher batcher;
  batcher.Begin(kView);
  std::vector<Rect> areas;
  std::vector<unsigned> textures;
  for (int i = 0; i < 300; ++i) {
    const Vec2 centre{random.Range(-640.f, 640.f), random.Range(-360.f, 360.f)};
    areas.push_back(Rect::Around(centre, {random.Range(1.f, 200.f), random.Range(1.f, 200.f)}));
    textures.push_back(random.Range(1, 5));
    Add(batcher, textures.back(), areas.back());
  }
  batcher.Finish();

  std::vector<std::size_t> drawn;
  for (const Batcher::Batch& batch : batcher.Batches()) {
    for (std::size_t index = 0; index < batch.indexCount; index += 6) {
      // A quad has four corners, numbered in the order of adding, so index / 4 is its place in
      // areas. This holds because every centre lies within the view and no quad is dropped.
      const std::size_t quad = batcher.Indices()[batch.firstIndex + index] / 4;
      ASSERT_EQ(batch.material.texture, textures[quad]);
      for (const std::size_t beneath : drawn) ASSERT_FALSE(beneath > quad && areas[beneath].Overlaps(areas[quad]));
      drawn.push_back(quad);
    }
  }
  EXPECT_EQ(drawn.size(), areas.size());
  EXPECT_LT(batcher.Batches().size(), 60);
}

}  // namespace
}  // namespace ember
