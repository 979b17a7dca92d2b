// A picture: a rectangle of an atlas page, or a stack of other sprites. Resources owns it for the run.
#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"

namespace ember {

// How a page is stored: `atlas/<page>.<n>.png` holds `rows` of its rows each, from the top. Its texture keeps 4 or 8
// bits of each channel.
struct AtlasPage {
  int width = 0, height = 0, rows = 0;
  int channelBits = 8;
};

struct Sprite {
  static constexpr std::size_t kMostOutlineCorners = 8;

  struct Layer {
    const Sprite* sprite = nullptr;
    Affine place;  // From the layer's pivot to this sprite's.
    Color tint;
  };

  std::string name;
  Vec2 size{0};   // Units, before trimming.
  Vec2 pivot{0};  // Units from the bottom left.

  std::string page;  // File stem under atlas/; empty for a stack.
  Rect uv;           // Fractions of the page; min is the bottom left of the picture, so uv.min.y > uv.max.y.
  Rect quad;         // What is left after trimming, in units from the bottom left.
  Vec2 borderMin{0}, borderMax{0};  // Nine-slice margins: left and bottom, right and top.
  // The parts of `quad` that hold all that can be seen, as fractions of it; when there are none, the whole of it.
  std::vector<Rect> pieces;
  float piecesShare = 1;  // Of `quad`, that the pieces cover.
  // A convex polygon within `quad` around all that can be seen, anticlockwise in fractions of it; empty for none.
  std::vector<Vec2> outline;
  float outlineShare = 1;  // Of `quad`, that the outline covers.

  std::vector<Layer> layers;  // Back to front.
};

}  // namespace ember
