/*
 * Fits the game's picture into the display and converts between display pixels and canvas units,
 * both by way of Viewport.
 */
#include "engine/base/screen.h"

#include "engine/base/run.h"
#include "platform/host.h"

namespace ember {
namespace {

// A little beyond 4:3 and 21:9, which real displays miss by a few pixels.
constexpr float kNarrowest = 1.33f, kWidest = 2.4f;

}  // namespace

Rect Screen::Viewport() {
  const platform::ScreenSize pixels = CurrentHost().Screen();
  // At least one pixel each way, so that no later division is by zero.
  const Vec2 display{std::max(pixels.width, 1), std::max(pixels.height, 1)};
  // A 1000 by 1000 display gives 1000 by 752, with the corner at y 124.
  const Vec2 size = glm::round(glm::min(display, Vec2{display.y * kWidest, display.x / kNarrowest}));
  const Vec2 corner = glm::floor((display - size) * 0.5f);
  return {corner, corner + size};
}

float Screen::Aspect() {
  const Vec2 size = Size();
  return size.x / size.y;
}

Vec2 Screen::PixelToCanvas(Vec2 pixel) {
  const Rect view = Viewport();
  return (pixel - view.Centre()) * Vec2{1, -1} * (kCanvasHeight / view.Size().y);
}

Vec2 Screen::CanvasToPixel(Vec2 point) {
  const Rect view = Viewport();
  return view.Centre() + point * Vec2{1, -1} * (view.Size().y / kCanvasHeight);
}

}  // namespace ember
