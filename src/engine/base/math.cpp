/*
 * Vector, angle, smoothing and affine helpers. Sine, cosine, arc tangent and the exponential are
 * short series in plain arithmetic, so each caller first brings its argument into the small range
 * where its series holds. Angles are in degrees.
 */
#include "engine/base/math.h"

namespace ember {
namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// For a tangent in [0, 1]. Halving the angle twice brings it where a short series is exact to a float.
double ArcTangentDegrees(double tangent) {
  // A tangent of 1, for 45 degrees, becomes 0.414 and then 0.199, for 11.25 degrees. The factor 4
  // in the result undoes both halvings.
  for (int i = 0; i < 2; ++i) tangent /= 1 + std::sqrt(1 + tangent * tangent);
  const double square = tangent * tangent;
  double sum = 0;
  for (int n = 11; n >= 1; n -= 2) sum = 1.0 / n - square * sum;
  return 4 * tangent * sum / kRadiansPerDegree;
}

}  // namespace

Vec2 Normalized(Vec2 vector) {
  const float length = glm::length(vector);
  return length > 0.00001f ? vector / length : Vec2{0};
}

Vec2 Direction(float degrees) {
  // Leaves at most 45 degrees for the series, and the switch turns the result back. 100 degrees is
  // one quarter and 10 degrees, and -90 is quarter -1, which the mask makes 3, giving exactly {0,
  // -1}.
  const double quarters = std::round(degrees / 90.0);
  const double angle = (degrees - quarters * 90) * kRadiansPerDegree;
  const double a2 = angle * angle;
  const auto sine = static_cast<float>(angle * (1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72)))));
  const auto cosine = static_cast<float>(1 - a2 / 2 * (1 - a2 / 12 * (1 - a2 / 30 * (1 - a2 / 56 * (1 - a2 / 90)))));
  switch (static_cast<long long>(quarters) & 3) {
    case 0: return {cosine, sine};
    case 1: return {-sine, cosine};
    case 2: return {-cosine, -sine};
    default: return {sine, -cosine};
  }
}

float AngleOf(Vec2 vector) {
  const double x = std::abs(vector.x), y = std::abs(vector.y);
  if (x == 0 && y == 0) return 0;
  // Dividing the smaller side by the larger keeps the tangent within [0, 1] and never divides by
  // zero. For (-1, 1) this gives 45, which the next line makes 135.
  double degrees = y <= x ? ArcTangentDegrees(y / x) : 90 - ArcTangentDegrees(x / y);
  if (vector.x < 0) degrees = 180 - degrees;
  return static_cast<float>(vector.y < 0 ? -degrees : degrees);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  const float stiffness = 2 / std::max(smoothTime, 0.0001f);
  const float x = stiffness * dt;
  const float decay = 1 / (1 + x * (1 + x * (0.5f + x / 6)));  // exp(-x), without the C library.
  const float gap = current - target;
  const float drift = velocity + stiffness * gap;
  const float nextGap = (gap + drift * dt) * decay;
  // The gap changed sign, so the step went past the target. It ends there at rest instead of
  // swinging back.
  if (gap * nextGap < 0) {
    velocity = 0;
    return target;
  }
  velocity = (velocity - drift * x) * decay;
  return target + nextGap;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt) {
  return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
          SmoothDamp(current.y, target.y, velocity.y, smoothTime, dt)};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
  return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 extent = rect.Size();
  // The absolute values keep the size positive under any turn or mirroring: a 4 by 2 box turned by
  // 90 degrees becomes 2 by 4.
  return Rect::Around(Point(rect.Centre()), glm::abs(x * extent.x) + glm::abs(y * extent.y));
}

Affine Affine::Inverse() const {
  const float determinant = x.x * y.y - x.y * y.x;
  // A transform with a zero scale has no inverse, and this one maps every point to zero.
  if (determinant == 0) return {Vec2{0}, Vec2{0}, Vec2{0}};
  Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant, Vec2{0}};
  // Needs the inverted axes, so it comes after them.
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

}  // namespace ember
