/*
 * Reads PNG files into RGBA pixels through libpng's simplified interface, and writes them through
 * its row interface. Saving encodes into a string first, so the file is only touched once the
 * encoding is done. The remaining methods find the part of a picture worth keeping and copy such a
 * part into another picture.
 */
#include "baker/image.h"

#include <png.h>

#include <algorithm>
#include <map>
#include <string>

namespace ember::baker {

Image Image::Load(const fs::path& png) {
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&header, png.c_str())) throw BakeError("{}: {}", png.string(), header.message);
  // Asking for this format makes libpng convert palettes, greys and 16-bit channels to four bytes
  // a pixel, the layout of Pixel. It must be set between the two read calls.
  header.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(header.width), static_cast<int>(header.height));
  if (!png_image_finish_read(&header, nullptr, image.pixels.data(), 0, nullptr)) {
    throw BakeError("{}: {}", png.string(), header.message);
  }
  return image;
}

void Image::Save(const fs::path& png, int level) const {
  // An image of no more than 256 colours is written with a palette, which keeps every pixel and takes a quarter.
  std::map<std::uint32_t, png_byte> indices;
  // Packs a pixel into one sortable number with red on top: (255, 0, 0, 128) becomes 0xff000080.
  const auto key = [](const Pixel& pixel) {
    return std::uint32_t{pixel.r} << 24 | std::uint32_t{pixel.g} << 16 | std::uint32_t{pixel.b} << 8 | pixel.a;
  };
  for (const Pixel& pixel : pixels) {
    // The 257th colour already rules out a palette, so the rest of the picture need not be looked
    // up.
    if (indices.size() > 256) break;
    indices.emplace(key(pixel), 0);
  }
  const bool paletted = indices.size() <= 256;
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (auto& [rgba, index] : indices) {
    // Indices follow the order of the keys, so equal pictures get equal palettes. With 257 colours
    // the last index wraps to 0, but then the tables go unused.
    index = static_cast<png_byte>(colours.size());
    colours.push_back(
        {static_cast<png_byte>(rgba >> 24), static_cast<png_byte>(rgba >> 16), static_cast<png_byte>(rgba >> 8)});
    alphas.push_back(static_cast<png_byte>(rgba));
  }

  std::string bytes;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  const auto append = [](png_structp from, png_bytep data, std::size_t size) {
    static_cast<std::string*>(png_get_io_ptr(from))->append(reinterpret_cast<const char*>(data), size);
  };
  png_set_write_fn(writer, &bytes, append, [](png_structp) {});
  png_set_IHDR(writer, info, width, height, 8, paletted ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (paletted) {
    // A palette entry holds no alpha, so that goes into a tRNS table in the same order. Both must
    // be set before png_write_info writes them out.
    png_set_PLTE(writer, info, colours.data(), static_cast<int>(colours.size()));
    png_set_tRNS(writer, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
  }
  png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);  // Flat colours compress best as they are.
  png_set_compression_level(writer, level);
  png_write_info(writer, info);
  std::vector<png_byte> row(width);
  for (int y = 0; y < height; ++y) {
    if (!paletted) {
      // Rows lie in memory without gaps and in the file's channel order, so they can be passed on
      // as they are.
      png_write_row(writer, reinterpret_cast<png_const_bytep>(&At(0, y)));
      continue;
    }
    for (int x = 0; x < width; ++x) row[x] = indices.at(key(At(x, y)));
    png_write_row(writer, row.data());
  }
  png_write_end(writer, info);
  png_destroy_write_struct(&writer, &info);
  WriteFile(png, bytes);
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
  // Nothing visible still yields one pixel, as PasteExtruded needs an area of at least one pixel
  // each way to clamp into.
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // `right` and `bottom` are inclusive, so 2 is one for the exclusive end and one for the clear
  // pixel. Visible columns 5 to 9 of 100 give left 4 and width 11 - 4 = 7.
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

void Image::MakeOpaque() {
  for (Pixel& pixel : pixels) pixel.a = 255;
}

void Image::PasteExtruded(const Image& source, PixelRect area, int x, int y, int margin) {
  // With height 10 and margin 2, rows -2 and -1 repeat row 0, and rows 10 and 11 repeat row 9. At
  // checks no bounds, so the target needs room for the margin on every side.
  for (int row = -margin; row < area.height + margin; ++row) {
    const int sourceY = area.y + std::clamp(row, 0, area.height - 1);
    for (int column = -margin; column < area.width + margin; ++column) {
      At(x + column, y + row) = source.At(area.x + std::clamp(column, 0, area.width - 1), sourceY);
    }
  }
}

}  // namespace ember::baker
