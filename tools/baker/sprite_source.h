// Reads the SVG sheets in art/ and cuts each <symbol> out as a document of its own. That document holds only the
// definitions the symbol uses, so an edit redraws only the sprites it touches.
#pragma once

#include <string>
#include <vector>

#include "baker/cache.h"
#include "baker/files.h"

namespace ember::baker {

// Lengths are in canvas units, measured from the top left of the symbol's viewBox.
struct SpriteSource {
  struct Border {
    double left = 0, top = 0, right = 0, bottom = 0;
  };

  std::string name;
  std::string group;  // Sprites of one group share atlas pages.
  fs::path sheet;
  std::string svg;
  double width = 0, height = 0;
  double pivotX = 0, pivotY = 0;
  Border border;
  bool trim = true;
  bool opaque = false;  // Every pixel is made fully opaque, as the renderer of the sheets may leave some a shade short.
  bool dither = false;  // Gradients are dithered into four bits a channel, which lets it share the pages of flat art.
};

// Every sprite below `artFolder`, sorted by name. Throws on malformed SVG, a dangling reference or a repeated name.
std::vector<SpriteSource> ReadSprites(const fs::path& artFolder);

// The PNG file of each sprite, in the same order.
std::vector<fs::path> RenderSprites(const std::vector<SpriteSource>& sprites, const Cache& cache);

}  // namespace ember::baker
