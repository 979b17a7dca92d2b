/*
 * Lays pictures out at half size in a labelled grid and saves the grid as numbered PNG pages.
 * WriteSheets cuts the list into pages, and Compose builds one page: it loads the page's pictures,
 * takes the cell size from the largest, then draws a label and a picture into each cell. Nothing
 * carries over from one page to the next.
 */
#include "gallery/sheets.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>
#include <stb/stb_easy_font.h>

#include "baker/image.h"

namespace ember {
namespace {

using baker::Image;
using baker::Pixel;

constexpr int kColumns = 3, kPerSheet = 12, kGap = 6, kLabelHeight = 24, kLabelScale = 2;

// Right and bottom are exclusive and clipped to the sheet; left and top are not, so they must not
// be negative.
void Fill(Image& sheet, int left, int top, int right, int bottom, Pixel color) {
  for (int y = top; y < std::min(bottom, sheet.Height()); ++y)
    for (int x = left; x < std::min(right, sheet.Width()); ++x) sheet.At(x, y) = color;
}

void Label(Image& sheet, std::string text, int left, int top) {
  // Has to match the layout that stb_easy_font writes: three floats, then four bytes of colour, 16
  // bytes in all.
  struct Vertex {
    float x, y, z;
    Pixel color;
  };
  std::array<std::array<Vertex, 4>, 1024> quads{};
  const int count = stb_easy_font_print(0, 0, text.data(), nullptr, quads.data(), sizeof quads);
  const auto scaled = [](float units) { return static_cast<int>(units) * kLabelScale; };
  // Corners 0 and 2 of a quad lie opposite each other, top left and bottom right, which is all
  // that Fill needs.
  for (const auto& quad : std::span(quads).first(count))
    Fill(sheet, left + scaled(quad[0].x), top + scaled(quad[0].y), left + scaled(quad[2].x), top + scaled(quad[2].y),
         {255, 255, 255, 255});
}

// Each target pixel is the mean of a two by two block, rounded down: 10, 20, 30 and 41 give 101 /
// 4 = 25. An odd last row or column is dropped. Only the three colours are written, so the fourth
// channel keeps the sheet's fill.
void PasteHalved(Image& sheet, const Image& picture, int left, int top) {
  for (int y = 0; y + 1 < picture.Height(); y += 2) {
    for (int x = 0; x + 1 < picture.Width(); x += 2) {
      const Pixel *upper = &picture.At(x, y), *lower = &picture.At(x, y + 1);
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
        sheet.At(left + x / 2, top + y / 2).*channel =
            (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel) / 4;
    }
  }
}

Image Compose(std::span<const std::filesystem::path> files) {
  std::vector<Image> pictures;
  int cellWidth = 0, cellHeight = 0;
  for (const auto& file : files) {
    pictures.push_back(Image::Load(file));
    cellWidth = std::max(cellWidth, pictures.back().Width() / 2 + kGap);
    cellHeight = std::max(cellHeight, pictures.back().Height() / 2 + kLabelHeight + kGap);
  }
  const int count = static_cast<int>(files.size());
  // The row count rounds up: 7 pictures make (7 + 2) / 3 = 3 rows. Each cell ends in a gap, and
  // the extra one is the margin at the left and top.
  Image sheet(std::min(count, kColumns) * cellWidth + kGap, (count + kColumns - 1) / kColumns * cellHeight + kGap);
  Fill(sheet, 0, 0, sheet.Width(), sheet.Height(), {24, 24, 28, 255});
  for (int i = 0; i < count; ++i) {
    const int left = kGap + i % kColumns * cellWidth, top = kGap + i / kColumns * cellHeight;
    Label(sheet, files[i].stem().string(), left, top + 2);
    PasteHalved(sheet, pictures[i], left, top + kLabelHeight);
  }
  return sheet;
}

}  // namespace

void WriteSheets(std::span<const std::filesystem::path> pictures, const std::filesystem::path& stem) {
  // 25 pictures make pages of 12, 12 and 1; an empty list writes no file.
  for (int page = 1; !pictures.empty(); ++page) {
    const std::size_t count = std::min<std::size_t>(pictures.size(), kPerSheet);
    Compose(pictures.first(count)).Save(fmt::format("{}-{}.png", stem.string(), page), 1);
    pictures = pictures.subspan(count);
  }
}

}  // namespace ember
