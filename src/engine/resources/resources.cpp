/*
 * Serves content from shelves that fill on demand. Documents and templates are passed on to shelf
 * classes of their own, while the sprite atlas is read here from two tab-separated tables when a
 * sprite or page is first looked up. Sprite names that the tables lack go to the registered
 * sources in turn, and what a source makes is stored among the atlas sprites, so it is made once.
 */
#include "engine/resources/resources.h"

#include <array>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/sprite.h"
#include "engine/resources/document_shelf.h"
#include "engine/resources/template_shelf.h"
#include "engine/scene/binder.h"
#include "platform/host.h"

namespace ember {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;
using Pages = std::map<std::string, AtlasPage, std::less<>>;

// The nodes of a std::map do not move, so the pointers that FindSprite and FindPage hand out stay
// good when made sprites join later.
struct Atlas {
  Pages pages;
  Sprites sprites;
};

// Calls `read` with each line's cells and the numbers of those after its leading names, up to `trailing` cells more.
template <class Read>
void ReadAtlasTable(const char* file, std::size_t nameCount, std::size_t numberCount, std::size_t trailing, Read read) {
  const std::string table = Resources::I().ReadFile(file);
  // One buffer serves all lines, so `read` has to copy the numbers that it keeps.
  std::vector<float> numbers(numberCount);
  for (std::string_view line : Split(table, '\n')) {
    if (line.empty()) continue;
    const auto cells = Split(line, '\t');
    // The count must match exactly, as the cells are then reached by index. A line of the sprite
    // table has 2 + 16 + 2 = 20.
    if (cells.size() != nameCount + numberCount + trailing)
      throw ContentError(fmt::format("{}: malformed line '{}'", file, line));
    for (std::size_t i = 0; i < numberCount; ++i) Parse(cells[nameCount + i], numbers[i]);
    read(cells, numbers);
  }
}

// The numbers of each of the cell's ';'-separated items, which have `count` each.
template <std::size_t count>
std::vector<std::array<float, count>> ParseItems(std::string_view cell, const char* what) {
  std::vector<std::array<float, count>> items;
  // An empty cell is valid and means that there are no items.
  if (cell.empty()) return items;
  for (std::string_view item : Split(cell, ';')) {
    const auto numbers = Split(item, ',');
    if (numbers.size() != count) throw ContentError(fmt::format("atlas/sprites.tsv: malformed {} '{}'", what, item));
    std::array<float, count>& values = items.emplace_back();
    for (std::size_t i = 0; i < count; ++i) Parse(numbers[i], values[i]);
  }
  return items;
}

// "left,bottom,right,top;..." as rectangles.
std::vector<Rect> ParseRects(std::string_view cell) {
  std::vector<Rect> rects;
  for (const auto& [left, bottom, right, top] : ParseItems<4>(cell, "rectangle"))
    rects.push_back({{left, bottom}, {right, top}});
  return rects;
}

// "x,y;..." as the corners of a convex polygon, anticlockwise, and its area.
std::pair<std::vector<Vec2>, float> ParseOutline(std::string_view cell, std::string_view sprite) {
  std::vector<Vec2> corners;
  for (const auto& [x, y] : ParseItems<2>(cell, "corner")) corners.emplace_back(x, y);
  constexpr float kRounding = 1e-4f;  // The table's five digits may bend a straight side by as much.
  float twiceArea = 0;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
    // Cross product of two neighbouring sides, positive for a left turn. The corners (0,0), (1,0),
    // (1,1) give 1; in reverse order they give -1 and are refused.
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (turn < -kRounding)
      throw ContentError(fmt::format("atlas/sprites.tsv: the outline of '{}' is not convex", sprite));
    // Shoelace sum, which is twice the enclosed area: the four corners of the unit square add up
    // to 2.
    twiceArea += a.x * b.y - b.x * a.y;
  }
  // One or two corners have no turn and so pass the loop above; they are caught here by their
  // number.
  if (!corners.empty() && (corners.size() < 3 || corners.size() > Sprite::kMostOutlineCorners))
    throw ContentError(fmt::format("atlas/sprites.tsv: the outline of '{}' has {} corners", sprite, corners.size()));
  // No outline counts as an area of 1, the same as an outline round the whole unit square.
  return {corners, corners.empty() ? 1 : twiceArea / 2};
}

Atlas ReadAtlas() {
  Atlas atlas;
  // The pages come first, since each sprite line looks its page up and is scaled by the page's
  // size.
  ReadAtlasTable("atlas/pages.tsv", 1, 4, 0, [&](const auto& names, const auto& n) {
    const AtlasPage page{static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[2]),
                         static_cast<int>(n[3])};
    if (page.width < 1 || page.height < 1 || page.rows < 2 || page.rows % 2 != 0)
      throw ContentError(fmt::format("atlas/pages.tsv: page '{}' has no size, or strips of no even height", names[0]));
    if (page.channelBits != 4 && page.channelBits != 8)
      throw ContentError(
          fmt::format("atlas/pages.tsv: page '{}' keeps {} bits of a channel, not 4 or 8", names[0], n[3]));
    atlas.pages[std::string(names[0])] = page;
  });
  Sprites& sprites = atlas.sprites;
  ReadAtlasTable("atlas/sprites.tsv", 2, 16, 2, [&](const auto& names, const auto& n) {
    Sprite& sprite = sprites[std::string(names[0])];
    sprite.name = names[0];
    sprite.page = names[1];
    const auto page = atlas.pages.find(sprite.page);
    if (page == atlas.pages.end())
      throw ContentError(fmt::format("atlas/sprites.tsv: sprite '{}' is on no page", sprite.name));
    const Vec2 pageSize(page->second.width, page->second.height);
    // The table gives left, top, width and height in pixels, and the first corner gets the larger
    // y. On a page of 100 by 100, the cells 10, 20, 30, 40 become (0.1, 0.6) and (0.4, 0.2).
    sprite.uv = {Vec2{n[0], n[1] + n[3]} / pageSize, Vec2{n[0] + n[2], n[1]} / pageSize};
    sprite.quad = {{n[4], n[5]}, {n[6], n[7]}};
    sprite.size = {n[8], n[9]};
    sprite.pivot = {n[10], n[11]};
    sprite.borderMin = {n[12], n[13]};
    sprite.borderMax = {n[14], n[15]};
    // The two trailing cells follow 2 names and 16 numbers, hence the indices 18 and 19.
    sprite.pieces = ParseRects(names[18]);
    // The share is cleared only if there are pieces to add up; otherwise it is left as it is.
    // Pieces of 0.5 by 1 and 0.5 by 0.5 add up to 0.75, and an overlap would count twice.
    if (!sprite.pieces.empty()) sprite.piecesShare = 0;
    for (const Rect& piece : sprite.pieces) sprite.piecesShare += piece.Size().x * piece.Size().y;
    std::tie(sprite.outline, sprite.outlineShare) = ParseOutline(names[19], sprite.name);
  });
  return atlas;
}

}  // namespace

// Defined here so that the header needs none of the shelf types. The sprite sources stay in the
// order in which they were added, which is the order in which they are asked.
struct Resources::Shelves {
  DocumentShelf& In(Folder folder) { return folder == Folder::Tables ? tables : skeletons; }

  DocumentShelf tables{"tables"}, skeletons{"skeletons"};
  TemplateShelf templates;
  std::optional<Atlas> atlas;
  std::vector<SpriteSource> spriteSources;
};

Resources::Resources() : shelves(std::make_unique<Shelves>()) {}
// Has to stand where Shelves is complete, because the unique_ptr deletes it.
Resources::~Resources() = default;

Record Resources::Document(Folder folder, std::string_view path) { return shelves->In(folder).Get(path); }
std::vector<std::string> Resources::DocumentPaths(Folder folder) { return shelves->In(folder).Paths(); }

const Template& Resources::GetTemplate(std::string_view path) { return shelves->templates.Get(path); }
// Looks at the source only and expands nothing, so GetTemplate may still throw for a path that
// this confirms.
bool Resources::HasTemplate(std::string_view path) { return shelves->templates.Source(path) != nullptr; }
std::vector<std::string> Resources::TemplatePaths() { return shelves->templates.StandalonePaths(); }

// An unknown name gives nullopt. The value is read from the palette entry on each call, not
// cached.
std::optional<Color> Resources::PaletteColor(std::string_view name) {
  const Element* entry = shelves->templates.Colour(name);
  if (!entry) return std::nullopt;
  Color color;
  Attributes(*entry).Required("value", color);
  return color;
}

const Sprite& Resources::GetSprite(std::string_view name) {
  const Sprite* sprite = FindSprite(name);
  if (!sprite) throw ContentError(fmt::format("there is no sprite '{}'", name));
  return *sprite;
}

const Sprite* Resources::FindSprite(std::string_view name) {
  // If ReadAtlas throws, nothing is assigned, and the next lookup reads the tables again.
  if (!shelves->atlas) shelves->atlas = ReadAtlas();
  Sprites& sprites = shelves->atlas->sprites;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;
  // The first source that makes the sprite wins. A miss is not remembered, so an unknown name asks
  // the sources again at each call.
  for (const SpriteSource& source : shelves->spriteSources) {
    std::optional<Sprite> made = source(name);
    if (!made) continue;
    // The name that was asked for replaces whatever the source put in, so that the sprite's name
    // and its key agree.
    made->name = name;
    return &sprites.emplace(name, std::move(*made)).first->second;
  }
  return nullptr;
}

const AtlasPage* Resources::FindPage(std::string_view name) {
  if (!shelves->atlas) shelves->atlas = ReadAtlas();
  const auto page = shelves->atlas->pages.find(name);
  return page == shelves->atlas->pages.end() ? nullptr : &page->second;
}

// A source that is added late does not replace sprites already stored; it is asked only for names
// still missing.
void Resources::AddSpriteSource(SpriteSource source) { shelves->spriteSources.push_back(std::move(source)); }

std::string Resources::ReadFile(std::string_view path) {
  std::optional<std::string> bytes = CurrentHost().Content().Read(path);
  if (!bytes) throw ContentError(fmt::format("{}: the file is missing", path));
  // The move is spelled out because the text sits inside the optional and would otherwise be
  // copied.
  return std::move(*bytes);
}

}  // namespace ember
