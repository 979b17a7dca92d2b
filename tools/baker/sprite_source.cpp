/*
 * Turns the symbols of SVG sheets into documents of their own with their measurements, and draws
 * those as PNG files. ReadSprites loads the shared sheet, reads the others in parallel against it,
 * then joins and sorts the results, so the order does not depend on which thread was first.
 * RenderSprites keeps that order and goes through the cache, which it asks with the SVG text of
 * each sprite.
 */
#include "baker/sprite_source.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <string_view>

#include "baker/process.h"
#include "baker/svg_sheet.h"

namespace ember::baker {
namespace {

constexpr double kPixelsPerUnit = 1.5;  // Sharp at 1080 lines.

SpriteSource ReadSprite(const SvgSheet& sheet, const Element& symbol) {
  // A missing viewBox reads as zeros and so fails the size check below.
  const std::vector<double> box = Numbers(symbol, "viewBox", {0, 0, 0, 0});
  SpriteSource sprite;
  sprite.width = box[2];
  sprite.height = box[3];
  if (sprite.width <= 0 || sprite.height <= 0) throw BakeError("needs a viewBox with a width and a height");

  // The pivot is written in the symbol's own coordinates, but kept relative to the top left of the
  // viewBox. For "10 20 100 50" the default is the centre, 60,45, kept as 50,25.
  const std::vector<double> pivot = Numbers(symbol, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});
  sprite.pivotX = pivot[0] - box[0];
  sprite.pivotY = pivot[1] - box[1];

  const std::vector<double> border = Numbers(symbol, "data-border", {0, 0, 0, 0});
  sprite.border = {border[0], border[1], border[2], border[3]};
  if (border[0] + border[2] > sprite.width || border[1] + border[3] > sprite.height) {
    throw BakeError("data-border is larger than the viewBox");
  }
  // The mere presence of data-border turns trimming off, even if it is all zeros. Border lengths
  // are measured from the edges of the whole viewBox, which trimming would move.
  sprite.trim = Attribute(symbol, "data-border").empty() && Attribute(symbol, "data-tile") != "true";
  sprite.opaque = Attribute(symbol, "data-opaque") == "true";
  sprite.dither = Attribute(symbol, "data-dither") == "true";

  // The symbol's own scale comes first, then that of the sheet's root, then the default.
  const double scale = Numbers(symbol, "data-scale", Numbers(sheet.Root(), "data-scale", {kPixelsPerUnit}))[0];
  if (scale <= 0) throw BakeError("data-scale must be above zero");
  const auto pixels = [&](double units) { return std::max(1L, std::lround(units * scale)); };
  // Each side is rounded by itself, so 5 by 3 units at 1.5 become 8 by 5 pixels, not quite the
  // same shape. Without preserveAspectRatio="none" the picture would keep its shape and leave a
  // thin strip clear.
  sprite.svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      pixels(sprite.width), pixels(sprite.height), box[0], box[1], box[2], box[3], sheet.Extract(symbol));
  return sprite;
}

// The sheet is gone when this returns, so the sprites hold strings of their own and no views or
// elements of it.
std::vector<SpriteSource> ReadSheet(const fs::path& file, const fs::path& folder, const SvgSheet* shared) {
  if (folder.empty()) throw BakeError("{}: a sheet belongs in a folder, which names its sprites", file.string());
  const auto sheet = std::make_unique<SvgSheet>(file, shared);
  const std::string_view atlas = Attribute(sheet->Root(), "data-atlas");
  std::vector<SpriteSource> sprites;
  for (const Element* symbol : sheet->Symbols()) {
    const std::string_view id = Attribute(*symbol, "id");
    if (id.empty()) throw BakeError("{}: a <symbol> has no id", file.string());
    SpriteSource& sprite = sprites.emplace_back(
        Within(fmt::format("{}: symbol '{}'", file.string(), id), [&] { return ReadSprite(*sheet, *symbol); }));
    sprite.name = folder / id;
    // Without data-atlas, the first part of the folder names the group: sprites in "ui/icons" go
    // to "ui". The check for an empty folder above ensures that there is a first part.
    sprite.group = atlas.empty() ? folder.begin()->string() : std::string(atlas);
    std::replace(sprite.group.begin(), sprite.group.end(), '/', '_');
    sprite.sheet = file;
  }
  return sprites;
}

}  // namespace

std::vector<SpriteSource> ReadSprites(const fs::path& artFolder) {
  const fs::path sharedFile = artFolder / "shared.svg";
  // Stays alive until all sheets are read, as each keeps a plain pointer to it. The threads only
  // read it, so they can share it without a lock.
  const auto shared = fs::exists(sharedFile) ? std::make_unique<SvgSheet>(sharedFile, nullptr) : nullptr;
  std::vector<fs::path> files = FilesBelow(artFolder, ".svg");
  // The shared sheet only lends definitions. Left in the list, it would be refused, as it lies in
  // no folder.
  std::erase(files, sharedFile);

  // One slot for each file lets the threads store their results without touching each other's.
  std::vector<std::vector<SpriteSource>> sheets(files.size());
  InParallel(files.size(), [&](std::size_t i) {
    sheets[i] = ReadSheet(files[i], files[i].lexically_relative(artFolder).parent_path(), shared.get());
  });
  std::vector<SpriteSource> sprites;
  for (const auto& sheet : sheets) sprites.insert(sprites.end(), sheet.begin(), sheet.end());

  // Sorting puts equal names side by side, where adjacent_find can see them. It returns the first
  // of the pair, so `twin[1]` exists.
  std::sort(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  const auto twin =
      std::adjacent_find(sprites.begin(), sprites.end(), [](const auto& a, const auto& b) { return a.name == b.name; });
  if (twin != sprites.end()) {
    throw BakeError("{}: the sprite '{}' is also in {}", twin[1].sheet.string(), twin->name, twin->sheet.string());
  }
  return sprites;
}

std::vector<fs::path> RenderSprites(const std::vector<SpriteSource>& sprites, const Cache& cache) {
  std::vector<fs::path> pictures(sprites.size());
  InParallel(sprites.size(), [&](std::size_t i) {
    const SpriteSource& sprite = sprites[i];
    const auto render = [&](const fs::path& folder) {
      WriteFile(folder / "sprite.svg", sprite.svg);
      // The program knows only the file in the cache's folder, so its errors are given the sheet
      // and the sprite that they came from.
      Within(fmt::format("{}: sprite '{}'", sprite.sheet.string(), sprite.name), [&] {
        Run({"rsvg-convert", "--output", folder / "sprite.png", folder / "sprite.svg"});
      });
    };
    // An edit to only a pivot, a border or an atlas name leaves the SVG text, and so the request
    // to the cache, the same.
    pictures[i] = cache.Get("sprite1", sprite.svg, render) / "sprite.png";
  });
  return pictures;
}

}  // namespace ember::baker
