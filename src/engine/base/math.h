// Plane geometry and colour. The y axis points up and angles are degrees, counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace ember {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
// These two give the same bits on every host, which the C library's sine and arc tangent do not promise.
Vec2 Direction(float degrees);
float AngleOf(Vec2 vector);

// One step of a critically damped spring; `velocity` carries over between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float dt);

struct Rect {
  Vec2 min{0}, max{0};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& r) const {
    return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y;
  }
  Rect Intersection(const Rect& r) const { return {glm::max(min, r.min), glm::min(max, r.max)}; }
  bool operator==(const Rect&) const = default;
};

// A plane transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0}, y{0, 1}, origin{0};

  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = Vec2{1});
  Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
  Rect Bounds(const Rect& rect) const;
  Affine Inverse() const;  // A transform that flattens the plane gives one that maps everything to zero.
  Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
};

// Straight (not premultiplied) alpha.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

}  // namespace ember
