// An RGBA picture in memory, with straight alpha and its origin at the top left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "baker/files.h"

namespace ember::baker {

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Image final {
 public:
  Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  static Image Load(const fs::path& png);
  void Save(const fs::path& png, int level) const;  // zlib's levels: 1 is fastest, 9 is smallest.

  int Width() const { return width; }
  int Height() const { return height; }
  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // What is visible plus one clear pixel all round, which filtering needs to fade the edge out. Never empty.
  PixelRect VisibleArea() const;

  void MakeOpaque();

  // Copies `area` of `source` to (x, y), and repeats its edge pixels `margin` times outwards.
  void PasteExtruded(const Image& source, PixelRect area, int x, int y, int margin);

 private:
  int width;
  int height;
  std::vector<Pixel> pixels;
};

}  // namespace ember::baker
