#include "baker/page_file.h"

#include <algorithm>
#include <cstdlib>

#include "baker/process.h"

namespace ember::baker {
namespace {

// In steps of a channel, out of 255.
constexpr int kEdgeContrast = 12;
constexpr int kVisibleError = 3;

constexpr double kToleratedShare = 0.02;

int Difference(Pixel first, Pixel second) {
  const auto channel = [&](int a, int b) { return std::abs(a * first.a - b * second.a) / 255; };
  return std::max({channel(first.r, second.r), channel(first.g, second.g), channel(first.b, second.b),
                   std::abs(first.a - second.a)});
}

// An error on an edge hides in its contrast, so only smooth places count.
bool LooksWorse(const Image& exact, const Image& reduced, PixelRect area) {
  int visible = 0, spoilt = 0;
  for (int y = area.y + 1; y < area.y + area.height - 1; ++y) {
    for (int x = area.x + 1; x < area.x + area.width - 1; ++x) {
      const Pixel pixel = exact.At(x, y);
      if (pixel.a > 0) ++visible;
      if (Difference(pixel, reduced.At(x, y)) < kVisibleError) continue;
      const int contrast = std::max({Difference(pixel, exact.At(x - 1, y)), Difference(pixel, exact.At(x + 1, y)),
                                     Difference(pixel, exact.At(x, y - 1)), Difference(pixel, exact.At(x, y + 1))});
      if (contrast < kEdgeContrast) ++spoilt;
    }
  }
  return spoilt > kToleratedShare * visible;
}

bool ChangesCoverage(const Image& exact, const Image& reduced, const PageSprite& sprite) {
  const PixelRect& area = sprite.area;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const int before = exact.At(x, y).a, after = reduced.At(x, y).a;
      if ((before == 0 && after != 0) || (sprite.opaque && after != 255)) return true;
    }
  }
  return false;
}

}  // namespace

void SavePage(const Image& page, const std::vector<PageSprite>& sprites, const fs::path& stem) {
  const fs::path whole = stem.string() + ".png";
  page.Save(whole, 1);
  Run({"pngquant", "--nofs", "--strip", "--force", "--output", whole, whole});
  Image reduced = Image::Load(whole);
  fs::remove(whole);
  for (const PageSprite& sprite : sprites) {
    if (!ChangesCoverage(page, reduced, sprite) && !LooksWorse(page, reduced, sprite.area)) continue;
    reduced.PasteExtruded(page, sprite.area, sprite.area.x, sprite.area.y, 0);
  }
  for (int top = 0, number = 0; top < page.Height(); top += kStripRows, ++number) {
    const int rows = std::min(kStripRows, page.Height() - top);
    Image strip(page.Width(), rows);
    strip.PasteExtruded(reduced, {0, top, page.Width(), rows}, 0, 0, 0);
    strip.Save(fmt::format("{}.{}.png", stem.string(), number), 9);
  }
}

}  // namespace ember::baker
