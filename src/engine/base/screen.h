// The part of the display that the game draws in. It is the whole display between 4:3 and 21:9; a display of another
// shape gets bars.
#pragma once

#include "engine/base/math.h"

namespace ember {

class Screen {
 public:
  static constexpr float kCanvasHeight = 720;

  static Rect Viewport();  // Pixels of the display.
  static Vec2 Size() { return Viewport().Size(); }
  static float Aspect();
  static Vec2 CanvasSize() { return {kCanvasHeight * Aspect(), kCanvasHeight}; }

  // Pixels count from the display's top left, canvas units from its centre with y up.
  static Vec2 PixelToCanvas(Vec2 pixel);
  static Vec2 CanvasToPixel(Vec2 point);
};

}  // namespace ember
