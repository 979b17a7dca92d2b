#include "baker/atlas.h"

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "baker/image.h"
#include "baker/packing.h"
#include "baker/page_file.h"
#include "baker/pieces.h"
#include "baker/process.h"
#include "baker/sprite_source.h"

namespace ember::baker {
namespace {

constexpr int kPadding = 2;

struct Member {
  const SpriteSource* sprite;
  fs::path picture;
};

struct Group {
  std::string name;
  std::vector<Member> members;
};

struct Cutout {
  Image image;
  PixelRect area;
  int channelBits = 4;  // That the game keeps of its page.
  bool dithered = false;
};

Cutout CutOut(const Member& member) {
  Image image = Image::Load(member.picture);
  if (member.sprite->opaque) image.MakeOpaque();
  const PixelRect area = member.sprite->trim ? image.VisibleArea() : PixelRect{0, 0, image.Width(), image.Height()};
  constexpr int kLargest = kMaxPageSide - 2 * kPadding;
  if (area.width > kLargest || area.height > kLargest) {
    throw BakeError("{}: sprite '{}' is {}x{} pixels, and a page takes {} at most; lower its data-scale",
                    member.sprite->sheet.string(), member.sprite->name, area.width, area.height, kLargest);
  }
  // Gradients would show bands in four bits a channel, so a sprite with them keeps eight on a page of its own, unless
  // it is to be dithered: a dither's pattern shows wherever the sprite is drawn larger than its pixels.
  if (!HasGradients(image, area)) return {std::move(image), area};
  if (!member.sprite->dither) return {std::move(image), area, 8};
  DitherIntoFourBits(image, area);
  return {std::move(image), area, 4, true};
}

// The columns from `width` on. The sheets have y down, the game has y up.
std::string BoxColumns(const SpriteSource& sprite) {
  return fmt::format("{:g}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}", sprite.width, sprite.height, sprite.pivotX,
                     sprite.height - sprite.pivotY, sprite.border.left, sprite.border.bottom, sprite.border.right,
                     sprite.border.top);
}

std::string QuadColumns(const SpriteSource& sprite, const Cutout& cutout) {
  const auto x = [&](int column) { return sprite.width * column / cutout.image.Width(); };
  const auto y = [&](int row) { return sprite.height * (cutout.image.Height() - row) / cutout.image.Height(); };
  const PixelRect& area = cutout.area;
  return fmt::format("{:g}\t{:g}\t{:g}\t{:g}", x(area.x), y(area.y + area.height), x(area.x + area.width), y(area.y));
}

// Writes the group's pages, and its lines of the two tables.
void BakeGroup(const Group& group, const fs::path& folder) {
  std::vector<Cutout> cutouts;
  std::vector<PixelSize> sizes;
  for (const Member& member : group.members) {
    const PixelRect area = cutouts.emplace_back(CutOut(member)).area;
    sizes.push_back({area.width + 2 * kPadding, area.height + 2 * kPadding});
  }

  std::string spriteLines, pageLines;
  int number = 0;
  for (const int channelBits : {4, 8}) {
    std::vector<std::size_t> members;  // On pages of these bits.
    std::vector<PixelSize> theirSizes;
    for (std::size_t i = 0; i < cutouts.size(); ++i) {
      if (cutouts[i].channelBits != channelBits) continue;
      members.push_back(i);
      theirSizes.push_back(sizes[i]);
    }
    for (const PackedPage& packed : Pack(theirSizes)) {
      const std::string pageName = fmt::format("{}_{}", group.name, number++);
      // Even sides make the half-size level exactly half, so that each of its pixels lies over four of the page's.
      const auto even = [](int side) { return side + side % 2; };
      Image page(even(packed.size.width), even(packed.size.height));
      std::vector<PageSprite> areas;
      for (const PackedPage::Slot& slot : packed.slots) {
        const std::size_t member = members[slot.item];
        const SpriteSource& sprite = *group.members[member].sprite;
        const Cutout& cutout = cutouts[member];
        const int x = slot.x + kPadding, y = slot.y + kPadding;
        page.PasteExtruded(cutout.image, cutout.area, x, y, kPadding);
        areas.push_back({{slot.x, slot.y, sizes[member].width, sizes[member].height}, sprite.opaque, cutout.dithered});
        spriteLines += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", sprite.name, pageName, x, y,
                                   cutout.area.width, cutout.area.height, QuadColumns(sprite, cutout),
                                   BoxColumns(sprite), PiecesCell(VisiblePieces(cutout.image, cutout.area)),
                                   OutlineCell(Outline(cutout.image, cutout.area)));
      }
      SavePage(page, areas, folder / pageName);
      pageLines += fmt::format("{}\t{}\t{}\t{}\t{}\n", pageName, page.Width(), page.Height(), kStripRows, channelBits);
    }
  }
  WriteFile(folder / "sprites.tsv", spriteLines);
  WriteFile(folder / "pages.tsv", pageLines);
}

// Everything that the group's pages and lines depend on. A picture's folder is named after its content.
std::string Fingerprint(const Group& group) {
  std::string text = group.name;
  for (const auto& [sprite, picture] : group.members) {
    text += fmt::format("\n{} {} {} {} {} {}", sprite->name, picture.parent_path().filename().string(), sprite->trim,
                        sprite->opaque, sprite->dither, BoxColumns(*sprite));
  }
  return text;
}

std::vector<Group> Grouped(const std::vector<SpriteSource>& sprites, const std::vector<fs::path>& pictures) {
  std::map<std::string, std::vector<Member>> byName;
  for (std::size_t i = 0; i < sprites.size(); ++i) byName[sprites[i].group].push_back({&sprites[i], pictures[i]});
  std::vector<Group> groups;
  groups.reserve(byName.size());
  for (auto& [name, members] : byName) groups.push_back({name, std::move(members)});
  return groups;
}

}  // namespace

void BakeAtlases(const fs::path& source, const Cache& cache, Output& output) {
  const std::vector<SpriteSource> sprites = ReadSprites(source / "art");
  const std::vector<Group> groups = Grouped(sprites, RenderSprites(sprites, cache));
  std::vector<fs::path> baked(groups.size());
  InParallel(groups.size(), [&](std::size_t i) {
    baked[i] =
        cache.Get("atlas-with-outlines", Fingerprint(groups[i]), [&](const fs::path& to) { BakeGroup(groups[i], to); });
  });

  std::string spriteLines, pageLines;
  for (const fs::path& folder : baked) {
    for (const fs::path& page : FilesBelow(folder, ".png")) output.Copy("atlas" / page.filename(), page);
    spriteLines += ReadFile(folder / "sprites.tsv");
    pageLines += ReadFile(folder / "pages.tsv");
  }
  output.Write("atlas/sprites.tsv", spriteLines);
  output.Write("atlas/pages.tsv", pageLines);
}

}  // namespace ember::baker
