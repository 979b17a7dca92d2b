#include "baker/page_file.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "baker/process.h"

namespace ember::baker {
namespace {

// In steps of a channel, out of 255.
constexpr int kEdgeContrast = 12;
constexpr int kVisibleError = 3;

constexpr double kToleratedShare = 0.02;
// Of a sprite's visible pixels, that step gently to a neighbour: flat art does so only along a few of its edges.
constexpr int kGentleStep = 2;
constexpr double kGradientShare = 0.1;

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

bool HasGradients(const Image& image, PixelRect area) {
  int visible = 0, gentle = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Pixel pixel = image.At(x, y);
      if (pixel.a == 0) continue;
      ++visible;
      const auto isGentle = [&](int toX, int toY) {
        if (toX >= area.x + area.width || toY >= area.y + area.height) return false;
        const int step = Difference(pixel, image.At(toX, toY));
        return step > 0 && step <= kGentleStep;
      };
      if (isGentle(x + 1, y) || isGentle(x, y + 1)) ++gentle;
    }
  }
  return gentle > kGradientShare * visible;
}

void DitherIntoFourBits(Image& image, PixelRect area) {
  // An ordered dither: its fine, even pattern does not crawl when a sprite moves.
  constexpr std::array<std::array<int, 4>, 4> kThresholds{
      {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      Pixel& pixel = image.At(x, y);
      // Where in its step a value starts to round up, in 32nds: the middle of one of 16 parts of the step.
      const int threshold = 2 * kThresholds[y % 4][x % 4] + 1;
      const auto step = [&](int value) { return std::min(15, (value * 15 * 32 + threshold * 255) / (255 * 32)); };
      const int alpha = step(pixel.a);
      const auto channel = [&](std::uint8_t& value) {
        const int premultiplied = (value * pixel.a + 127) / 255;  // As the game has it.
        const int shown = std::min(alpha, step(premultiplied)) * 17;
        value =
            static_cast<std::uint8_t>(alpha == 0 ? 0 : std::min(255, (shown * 255 + alpha * 17 / 2) / (alpha * 17)));
      };
      channel(pixel.r), channel(pixel.g), channel(pixel.b);
      pixel.a = static_cast<std::uint8_t>(alpha * 17);
    }
  }
}

void SavePage(const Image& page, const std::vector<PageSprite>& sprites, const fs::path& stem) {
  const fs::path whole = stem.string() + ".png";
  page.Save(whole, 1);
  Run({"pngquant", "--nofs", "--strip", "--force", "--output", whole, whole});
  Image reduced = Image::Load(whole);
  fs::remove(whole);
  for (const PageSprite& sprite : sprites) {
    if (!sprite.exact && !ChangesCoverage(page, reduced, sprite) && !LooksWorse(page, reduced, sprite.area)) continue;
    reduced.PasteExtruded(page, sprite.area, sprite.area.x, sprite.area.y, 0);
  }
  // The game draws what is opaque without blending, so an almost opaque pixel that the reduction rounds up keeps its
  // own.
  for (int y = 0; y < page.Height(); ++y)
    for (int x = 0; x < page.Width(); ++x)
      if ((page.At(x, y).a == 255) != (reduced.At(x, y).a == 255)) reduced.At(x, y) = page.At(x, y);
  for (int top = 0, number = 0; top < page.Height(); top += kStripRows, ++number) {
    const int rows = std::min(kStripRows, page.Height() - top);
    Image strip(page.Width(), rows);
    strip.PasteExtruded(reduced, {0, top, page.Width(), rows}, 0, 0, 0);
    strip.Save(fmt::format("{}.{}.png", stem.string(), number), 9);
  }
}

}  // namespace ember::baker
