#include "baker/image.h"

#include <png.h>

#include <algorithm>

namespace ember::baker {

Image Image::Load(const fs::path& png) {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&header, png.c_str())) throw BakeError("{}: {}", png.string(), header.message);
  header.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) {
    throw BakeError("{}: {}", png.string(), header.message);
  }
  return image;
}

void Image::Save(const fs::path& png) const {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(width);
  header.height = static_cast<png_uint_32>(height);
  header.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&header, png.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw BakeError("{}: {}", png.string(), header.message);
  }
}

PixelRect Image::VisibleArea() const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

void Image::PasteExtruded(const Image& source, PixelRect area, int x, int y, int margin) {
  for (int row = -margin; row < area.height + margin; ++row) {
    const int sourceY = area.y + std::clamp(row, 0, area.height - 1);
    for (int column = -margin; column < area.width + margin; ++column) {
      At(x + column, y + row) = source.At(area.x + std::clamp(column, 0, area.width - 1), sourceY);
    }
  }
}

}  // namespace ember::baker
