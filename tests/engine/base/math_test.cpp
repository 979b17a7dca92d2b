/*
 * Compares the engine's own direction and angle functions with the standard library over about two
 * turns each way.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

namespace ember {
namespace {

TEST(Math, PortableTrigonometryAgreesWithTheLibrary) {
  for (int step = -100; step <= 100; ++step) {
    const float degrees = static_cast<float>(step) * 7.3f;
    const Vec2 direction = Direction(degrees);
    EXPECT_NEAR(direction.x, std::cos(Radians(degrees)), 2e-6) << degrees;
    EXPECT_NEAR(direction.y, std::sin(Radians(degrees)), 2e-6) << degrees;
    // Angles come back between -180 and 180 degrees, so 730 is expected as 10.
    EXPECT_NEAR(AngleOf(direction), std::remainder(degrees, 360.f), 1e-3) << degrees;
  }
}

}  // namespace
}  // namespace ember
