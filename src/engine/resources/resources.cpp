#include "engine/resources/resources.h"

#include <array>
#include <map>

#include "engine/render/sprite.h"
#include "engine/resources/document_shelf.h"
#include "engine/resources/template_shelf.h"
#include "engine/scene/binder.h"
#include "platform/host.h"

namespace ember {
namespace {

using Sprites = std::map<std::string, Sprite, std::less<>>;
using Pages = std::map<std::string, AtlasPage, std::less<>>;

struct Atlas {
  Pages pages;
  Sprites sprites;
};

// Calls `read` with each line's cells and the numbers of those after its leading names, up to `trailing` cells more.
template <class Read>
void ReadAtlasTable(const char* file, std::size_t nameCount, std::size_t numberCount, std::size_t trailing, Read read) {
  const std::string table = Resources::I().ReadFile(file);
  std::vector<float> numbers(numberCount);
  for (std::string_view line : Split(table, '\n')) {
    if (line.empty()) continue;
    const auto cells = Split(line, '\t');
    if (cells.size() != nameCount + numberCount + trailing)
      throw ContentError(fmt::format("{}: malformed line '{}'", file, line));
    for (std::size_t i = 0; i < numberCount; ++i) Parse(cells[nameCount + i], numbers[i]);
    read(cells, numbers);
  }
}

// "left,bottom,right,top;..." as rectangles.
std::vector<Rect> ParsePieces(std::string_view cell) {
  std::vector<Rect> pieces;
  if (cell.empty()) return pieces;
  for (std::string_view piece : Split(cell, ';')) {
    const auto sides = Split(piece, ',');
    if (sides.size() != 4) throw ContentError(fmt::format("atlas/sprites.tsv: malformed piece '{}'", piece));
    std::array<float, 4> value{};
    for (std::size_t i = 0; i < 4; ++i) Parse(sides[i], value[i]);
    pieces.push_back({{value[0], value[1]}, {value[2], value[3]}});
  }
  return pieces;
}

Atlas ReadAtlas() {
  Atlas atlas;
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
  ReadAtlasTable("atlas/sprites.tsv", 2, 16, 1, [&](const auto& names, const auto& n) {
    Sprite& sprite = sprites[std::string(names[0])];
    sprite.name = names[0];
    sprite.page = names[1];
    const auto page = atlas.pages.find(sprite.page);
    if (page == atlas.pages.end())
      throw ContentError(fmt::format("atlas/sprites.tsv: sprite '{}' is on no page", sprite.name));
    const Vec2 pageSize(page->second.width, page->second.height);
    sprite.uv = {Vec2{n[0], n[1] + n[3]} / pageSize, Vec2{n[0] + n[2], n[1]} / pageSize};
    sprite.quad = {{n[4], n[5]}, {n[6], n[7]}};
    sprite.size = {n[8], n[9]};
    sprite.pivot = {n[10], n[11]};
    sprite.borderMin = {n[12], n[13]};
    sprite.borderMax = {n[14], n[15]};
    sprite.pieces = ParsePieces(names[18]);
    if (!sprite.pieces.empty()) sprite.piecesShare = 0;
    for (const Rect& piece : sprite.pieces) sprite.piecesShare += piece.Size().x * piece.Size().y;
  });
  return atlas;
}

}  // namespace

struct Resources::Shelves {
  DocumentShelf& In(Folder folder) { return folder == Folder::Tables ? tables : skeletons; }

  DocumentShelf tables{"tables"}, skeletons{"skeletons"};
  TemplateShelf templates;
  std::optional<Atlas> atlas;
  std::vector<SpriteSource> spriteSources;
};

Resources::Resources() : shelves(std::make_unique<Shelves>()) {}
Resources::~Resources() = default;

Record Resources::Document(Folder folder, std::string_view path) { return shelves->In(folder).Get(path); }
std::vector<std::string> Resources::DocumentPaths(Folder folder) { return shelves->In(folder).Paths(); }

const Template& Resources::GetTemplate(std::string_view path) { return shelves->templates.Get(path); }
bool Resources::HasTemplate(std::string_view path) { return shelves->templates.Source(path) != nullptr; }
std::vector<std::string> Resources::TemplatePaths() { return shelves->templates.StandalonePaths(); }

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
  if (!shelves->atlas) shelves->atlas = ReadAtlas();
  Sprites& sprites = shelves->atlas->sprites;
  if (const auto known = sprites.find(name); known != sprites.end()) return &known->second;
  for (const SpriteSource& source : shelves->spriteSources) {
    std::optional<Sprite> made = source(name);
    if (!made) continue;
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

void Resources::AddSpriteSource(SpriteSource source) { shelves->spriteSources.push_back(std::move(source)); }

std::string Resources::ReadFile(std::string_view path) {
  std::optional<std::string> bytes = CurrentHost().Content().Read(path);
  if (!bytes) throw ContentError(fmt::format("{}: the file is missing", path));
  return std::move(*bytes);
}

}  // namespace ember
