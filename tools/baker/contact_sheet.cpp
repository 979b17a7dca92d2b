/*
 * Draws the sprites whose names share a prefix, with their labels, on one PNG for looking at. The
 * sprites are rendered through the cache, laid out in rows as an SVG that refers to their
 * pictures, and turned into a PNG by rsvg-convert. The SVG's text is also the cache key of the
 * sheet.
 */
#include "baker/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "baker/process.h"
#include "baker/sprite_source.h"

namespace ember::baker {
namespace {

constexpr double kSheetWidth = 1800, kGap = 12;
constexpr double kLabelHeight = 20, kLetterWidth = 7.3;
constexpr double kZoom = 1.5, kLargestWidth = 880, kLargestHeight = 500;

std::string Layout(const std::vector<SpriteSource>& sprites, const std::vector<fs::path>& pictures,
                   std::size_t commonLetters) {
  std::string cells;
  double x = kGap, y = kGap, rowHeight = 0;
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const SpriteSource& sprite = sprites[i];
    const std::string label = sprite.name.substr(commonLetters);
    // A sprite of 600x100 is limited by its width: 880 / 600 is about 1.47, less than 1.5 and 5,
    // so it is drawn at 880x147.
    const double zoom = std::min({kZoom, kLargestWidth / sprite.width, kLargestHeight / sprite.height});
    const double width = std::round(sprite.width * zoom), height = std::round(sprite.height * zoom);
    // A long label under a narrow sprite widens the cell: ten letters need 73 pixels, so labels do
    // not run into each other.
    const double cellWidth = std::max(width, std::ceil(kLetterWidth * static_cast<double>(label.size())));
    // Starts a new row below the tallest cell of the last one when the cell and its gap would
    // cross the right edge.
    if (x + cellWidth + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    const std::string box = fmt::format(R"(x="{}" y="{}" width="{}" height="{}")", x, y + kLabelHeight, width, height);
    cells += fmt::format(R"(<text x="{0}" y="{1}">{2}</text><rect {3} fill="#7768b4"/>)"
                         R"(<image {3} preserveAspectRatio="none" href="{4}/sprite.png"/>)",
                         x, y + kLabelHeight - 5, label, box, pictures[i].parent_path().filename().string());
    x += cellWidth + kGap;
    rowHeight = std::max(rowHeight, kLabelHeight + height);
  }
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="monospace" )"
                     R"(font-size="12" fill="#fff4dc"><rect width="100%" height="100%" fill="#6a5ba8"/>{}</svg>)",
                     kSheetWidth, y + rowHeight + kGap, cells);
}

}  // namespace

void WriteContactSheet(const fs::path& source, std::string_view prefix, const Cache& cache, const fs::path& png) {
  std::vector<SpriteSource> sprites = ReadSprites(source / "art");
  std::erase_if(sprites, [&](const SpriteSource& sprite) { return !sprite.name.starts_with(prefix); });
  if (sprites.empty()) throw BakeError("no sprite's name starts with '{}'", prefix);

  const std::vector<fs::path> pictures = RenderSprites(sprites, cache);
  const std::size_t lastSlash = prefix.rfind('/');
  // Labels lose the folders that the prefix spells out in full: for "ui/but" three letters go, and
  // "ui/button" is labelled "button". Without a slash the names stay whole.
  const std::string svg = Layout(sprites, pictures, lastSlash == std::string_view::npos ? 0 : lastSlash + 1);
  // The SVG names each picture's folder, which is named after its content, so a changed picture
  // changes the key as well.
  const fs::path sheet = cache.Get("sheet1", svg, [&](const fs::path& folder) {
    // The renderer loads only pictures that are below the document.
    for (const fs::path& picture : pictures) {
      // Sprites that look the same can share a folder, and the second copy would fail without
      // skip_existing.
      fs::copy(picture.parent_path(), folder / picture.parent_path().filename(),
               fs::copy_options::skip_existing | fs::copy_options::recursive);
    }
    WriteFile(folder / "sheet.svg", svg);
    Run({"rsvg-convert", "--output", folder / "sheet.png", folder / "sheet.svg"});
  });
  // The sheet is copied out, as the cache may drop its own entry later.
  WriteFile(png, ReadFile(sheet / "sheet.png"));
}

}  // namespace ember::baker
