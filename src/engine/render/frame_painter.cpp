#include "engine/render/frame_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/base/log.h"
#include "engine/render/graphic.h"
#include "engine/render/polygon.h"
#include "engine/text/distance_field.h"

namespace ember {
namespace {

constexpr float kInvisible = 1.f / 512;
// The share of the view from which drawing a quad without blending is worth a draw call of its own.
constexpr float kLargeQuad = 0.05f;
// The share of the view that a sprite's pieces must leave undrawn, or it is drawn whole: each corner costs the software
// rasteriser work in every tile that its triangles touch, and on the thread that feeds the others.
constexpr float kPiecesWorthIt = 0.01f;
// Likewise for an outline, which has fewer corners, and no seams where the sprite is turned.
constexpr float kOutlineWorthIt = 0.004f;

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool IsLarge(const Rect& area, const Rect& view, float least = kLargeQuad) {
  const Vec2 share = area.Size() / view.Size();
  return share.x * share.y >= least;
}

// Whether the corners' `part`s make an upright rectangle from the first to the third, of some size.
bool IsUpright(const Painter::Quad& quad, auto Painter::Corner::*part) {
  const Vec2 first = quad[0].*part, third = quad[2].*part;
  return quad[1].*part == Vec2{third.x, first.y} && quad[3].*part == Vec2{first.x, third.y} && first.x != third.x &&
         first.y != third.y;
}

}  // namespace

// Where a quad that shows an upright rectangle of the page puts the points of a sprite's picture: the quad need not
// show all of the sprite, nor stand upright.
class FramePainter::PictureOnQuad {
 public:
  static std::optional<PictureOnQuad> Of(const Sprite& sprite, const Painter::Quad& quad) {
    if (!IsUpright(quad, &Painter::Corner::uv)) return std::nullopt;
    return PictureOnQuad(sprite, quad);
  }

  // From fractions of the picture to fractions of the quad, from its first corner.
  Vec2 InQuad(Vec2 inPicture) const { return (sprite.uv.min + sprite.uv.Size() * inPicture - from) / (to - from); }

  Painter::Corner At(Vec2 inQuad) const {
    const auto mix = [&](auto Painter::Corner::*part) {
      return Lerp(Lerp(quad[0].*part, quad[1].*part, inQuad.x), Lerp(quad[3].*part, quad[2].*part, inQuad.x), inQuad.y);
    };
    return {mix(&Painter::Corner::position), from + (to - from) * inQuad, mix(&Painter::Corner::color)};
  }

  // The part of the quad that shows `rect` of the picture; none where it shows none of it.
  std::optional<Painter::Quad> PartOf(const Rect& rect) const {
    const Vec2 a = InQuad(rect.min), b = InQuad(rect.max);
    const Vec2 low = glm::clamp(glm::min(a, b), 0.f, 1.f), high = glm::clamp(glm::max(a, b), 0.f, 1.f);
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Painter::Quad{At(low), At({high.x, low.y}), At(high), At({low.x, high.y})};
  }

 private:
  PictureOnQuad(const Sprite& sprite, const Painter::Quad& quad)
      : sprite(sprite), quad(quad), from(quad[0].uv), to(quad[2].uv) {}

  const Sprite& sprite;
  const Painter::Quad& quad;
  Vec2 from, to;
};

void FramePainter::Paint(const std::vector<DrawList::Entry>& entries, const std::function<void(Painter&)>& above) {
  batcher.Begin(view);
  for (const DrawList::Entry& next : entries) {
    if (!next.graphic || next.alpha < kInvisible) continue;
    entry = &next;
    visible = next.clip ? view.Intersection(*next.clip) : view;
    if (visible.Size().x > 0 && visible.Size().y > 0) Guarded([&] { next.graphic->Draw(*this); });
  }
  if (above) OnCanvas(above);
  batcher.Finish();
}

void FramePainter::OnCanvas(const std::function<void(Painter&)>& paint, const Affine& toCanvas,
                            const std::optional<Rect>& clip) {
  const DrawList::Entry canvas{.toCanvas = toCanvas, .clip = clip};
  entry = &canvas;
  visible = clip ? view.Intersection(*clip) : view;
  paint(*this);
  entry = nullptr;
}

void FramePainter::DrawSnapshot(std::uint64_t key, const Affine& place, Color tint, bool additive,
                                const Painting& paint, float resolution) {
  const Affine toCanvas = entry->toCanvas * place;
  const Snapshots::Snapshot* snapshot = snapshots ? snapshots->Find(key) : nullptr;
  if (snapshots && !snapshot) snapshot = Take(key, toCanvas, resolution, paint);
  if (!snapshot) return Painter::DrawSnapshot(key, place, tint, additive, paint, resolution);
  Polygon shown(CornersOf(snapshot->area, snapshot->uv, Premultiplied(tint, additive, entry->grey)));
  shown.CutToDiagonals(snapshot->diagonals);
  std::array<Corner, Polygon::kMostCorners> corners{};
  const std::span<Corner> polygon(corners.data(), shown.Corners().size());
  std::copy(shown.Corners().begin(), shown.Corners().end(), polygon.begin());
  for (Corner& corner : polygon) corner.position = toCanvas.Point(corner.position);
  const Rect bounds = BoundsOf(polygon);
  if (!bounds.Overlaps(visible)) return;
  Add({entry->grey ? Material::Shader::GreySprite : Material::Shader::Sprite, snapshot->texture}, polygon, bounds, {});
}

const Snapshots::Snapshot* FramePainter::Take(std::uint64_t key, const Affine& toCanvas, float resolution,
                                              const Painting& paint) {
  // Of what the painting draws: its bounds, and those of x + y and x - y, which cut the corners off them.
  struct Extent final : Painter {
    void DrawQuad(const Sprite* /*sprite*/, const std::array<Corner, 4>& corners, bool /*additive*/) override {
      for (const auto& [position, uv, color] : corners) {
        const Vec2 across{position.x + position.y, position.x - position.y};
        area = {glm::min(area.min, position), glm::max(area.max, position)};
        diagonals = {glm::min(diagonals.min, across), glm::max(diagonals.max, across)};
      }
    }
    Rect area{Vec2{INFINITY}, Vec2{-INFINITY}}, diagonals = area;
  } extent;
  paint(extent, {}, Color{}, false);
  const Rect& area = extent.area;
  float scale = PixelsAcross(toCanvas) * resolution;  // Pixels to a unit of the picture.
  if (!(area.min.x < area.max.x && area.min.y < area.max.y && scale > 0)) return nullptr;

  scale = std::min(scale, (Snapshots::kLargest - 2) / std::max(area.Size().x, area.Size().y));
  const float margin = 1 / scale;  // A pixel all round, for the filtering at the picture's edges.
  const glm::ivec2 pixels(glm::ceil(area.Size() * scale) + 2.f);
  const Rect framed{area.min - margin, area.min - margin + Vec2(pixels) / scale};
  // Filtering reads a pixel further each way, which moves x + y and x - y by two.
  const Rect diagonals{extent.diagonals.min - 2 * margin, extent.diagonals.max + 2 * margin};
  return snapshots->Take(key, pixels, framed, diagonals, [&](Batcher& into, const Rect& cell) {
    FramePainter inner(into, pages, glyphs, nullptr, cell, 1);
    inner.ownsBatcher = false;
    const Affine toCell{{scale, 0}, {0, scale}, cell.min - framed.min * scale};
    inner.OnCanvas([&](Painter& on) { paint(on, {}, Color{}, false); }, toCell,
                   cell);  // Its neighbours are not its own.
  });
}

bool FramePainter::Shows(const Rect& area) const { return entry->toCanvas.Bounds(area).Overlaps(visible); }

void FramePainter::DrawQuad(const Sprite* sprite, const std::array<Corner, 4>& corners, bool additive) {
  Quad quad = corners;
  for (Corner& corner : quad) corner.position = entry->toCanvas.Point(corner.position);
  const Rect bounds = BoundsOf(quad);
  const float mostAlpha = std::max({quad[0].color.a, quad[1].color.a, quad[2].color.a, quad[3].color.a});
  if (!bounds.Overlaps(visible) || mostAlpha * entry->alpha < kInvisible) return;
  // Before any piece is cut out, as the pixels between the corners mix premultiplied colours.
  for (Corner& corner : quad) corner.color = Premultiplied(corner.color, additive, entry->grey && !sprite);
  if (!sprite) return DrawPart(nullptr, quad, additive);

  const PageCache::Page* page = pages.Use(sprite->page);
  if (!page) return;
  const std::optional<PictureOnQuad> picture = PictureOnQuad::Of(*sprite, quad);
  const Rect shown = bounds.Intersection(visible);
  const bool byPieces = picture && !sprite->pieces.empty() &&
                        IsLarge(shown, view, kPiecesWorthIt / (1 - sprite->piecesShare)) &&
                        DrawPieces(*sprite, *page, quad, *picture, additive);
  const bool byOutline = !byPieces && picture && !sprite->outline.empty() &&
                         IsLarge(shown, view, kOutlineWorthIt / (1 - sprite->outlineShare)) &&
                         DrawOutline(*sprite, *page, quad, *picture);
  if (!byPieces && !byOutline) DrawPart(page, quad, additive);
}

bool FramePainter::DrawPieces(const Sprite& sprite, const PageCache::Page& page, const Quad& quad,
                              const PictureOnQuad& picture, bool additive) {
  // The quad must stand upright on the screen: pieces of a turned one would meet along slanted edges, where a corner of
  // one that lies on the side of another is rounded off it, and pixels along the seam would go undrawn.
  if (!IsUpright(quad, &Corner::position)) return false;
  for (const Rect& piece : sprite.pieces) {
    const std::optional<Quad> part = picture.PartOf(piece);
    if (part && BoundsOf(*part).Overlaps(visible)) DrawPart(&page, *part, additive);
  }
  return true;
}

bool FramePainter::DrawOutline(const Sprite& sprite, const PageCache::Page& page, const Quad& quad,
                               const PictureOnQuad& picture) {
  // Between the corners of a quad of any other shape, the texture is not where a polygon over it would put it.
  constexpr float kSlack = 1e-3f;
  const Vec2 skew = quad[0].position + quad[2].position - quad[1].position - quad[3].position;
  if (glm::length(skew) > kSlack * glm::length(quad[2].position - quad[0].position)) return false;

  std::array<Corner, Sprite::kMostOutlineCorners> inQuad{};  // Positions in fractions of the quad.
  for (std::size_t i = 0; i < sprite.outline.size(); ++i) inQuad[i].position = picture.InQuad(sprite.outline[i]);
  Polygon shape({inQuad.data(), sprite.outline.size()});
  shape.CutTo({Vec2{0}, Vec2{1}});
  if (shape.Corners().size() < 3) return true;

  std::array<Corner, Polygon::kMostCorners> corners{};
  for (std::size_t i = 0; i < shape.Corners().size(); ++i) corners[i] = picture.At(shape.Corners()[i].position);
  const std::span<const Corner> polygon(corners.data(), shape.Corners().size());
  const Material material{entry->grey ? Material::Shader::GreySprite : Material::Shader::Sprite, page.Texture()};
  Add(material, polygon, BoundsOf(polygon), {{LevelOf(quad[0], quad[1], quad[2], page.Size()), 0}});
  return true;
}

void FramePainter::DrawPart(const PageCache::Page* page, Quad quad, bool additive) {
  const Rect bounds = BoundsOf(quad);
  const float leastAlpha = std::min({quad[0].color.a, quad[1].color.a, quad[2].color.a, quad[3].color.a});
  Material material;
  std::array<float, 2> levels{0, 0};  // Of the page, for each of the quad's triangles.
  material.opaque = !additive && leastAlpha >= 1 && IsLarge(bounds.Intersection(visible), view);
  if (page) {
    material.shader = entry->grey ? Material::Shader::GreySprite : Material::Shader::Sprite;
    material.texture = page->Texture();
    levels = {LevelOf(quad[0], quad[1], quad[2], page->Size()), LevelOf(quad[0], quad[2], quad[3], page->Size())};
    material.opaque = material.opaque && page->IsSolid(quad[0].uv, quad[2].uv) && page->IsSolid(quad[1].uv, quad[3].uv);
  }
  if (material.opaque && ownsBatcher && HidesEverything(quad, bounds)) batcher.Restart();
  if (levels[0] == levels[1]) return Add(material, quad, bounds, {{levels[0], 0}});
  for (const int second : {1, 2}) {  // Each triangle samples the level that its own size needs.
    const std::array triangle{quad[0], quad[second], quad[second + 1]};
    Add(material, triangle, BoundsOf(triangle), {{levels[second - 1], 0}});
  }
}

void FramePainter::DrawGlyph(const Glyph& glyph, bool additive) {
  const Affine place = entry->toCanvas * Affine{{glyph.size.x, 0}, {0, glyph.size.y}, glyph.pen};
  const float emPixels = PixelsAcross(place);
  if (!(emPixels >= 1)) return;
  const GlyphAtlas::Slot* slot = glyphs.Find(*glyph.font, glyph.index, emPixels);
  if (!slot) return;

  // The field reaches further than this glyph swells, and that margin need not be drawn.
  const float swell = std::clamp(glyph.swell, 0.f, DistanceField::kMaxSwell);
  const float margin = std::max(0.f, DistanceField::kOutside - swell - 1 / emPixels);
  const Vec2 uvMargin = margin * slot->uv.Size() / slot->area.Size();
  // The outline lies beneath the fill, so it fades faster in order not to muddy it.
  const Color color = swell > 0 ? glyph.color.WithAlpha(glyph.color.a * entry->alpha) : glyph.color;
  const Quad quad =
      CornersOf({slot->area.min + margin, slot->area.max - margin}, {slot->uv.min + uvMargin, slot->uv.max - uvMargin},
                Premultiplied(color, additive, entry->grey), place);
  Add({Material::Shader::Glyph, glyphs.Texture()}, quad, BoundsOf(quad), {DistanceField::Ramp(swell, emPixels)});
}

float FramePainter::PixelsAcross(const Affine& toCanvas) const {
  return std::sqrt(std::abs(toCanvas.x.x * toCanvas.y.y - toCanvas.x.y * toCanvas.y.x)) * pixelsPerUnit;
}

Color FramePainter::Premultiplied(Color color, bool additive, bool grey) const {
  if (grey) color.r = color.g = color.b = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  const float alpha = Clamp01(color.a * entry->alpha);
  return (color * alpha).WithAlpha(additive ? 0 : alpha);
}

float FramePainter::LevelOf(const Corner& a, const Corner& b, const Corner& c, Vec2 pageSize) const {
  // The texels that one pixel across and one pixel up span, as OpenGL measures them to choose a level.
  const glm::mat2 pixels((b.position - a.position) * pixelsPerUnit, (c.position - a.position) * pixelsPerUnit);
  const glm::mat2 texels((b.uv - a.uv) * pageSize, (c.uv - a.uv) * pageSize);
  if (glm::determinant(pixels) == 0) return 0;
  const glm::mat2 perPixel = texels * glm::inverse(pixels);
  return std::max(glm::length(perPixel[0]), glm::length(perPixel[1])) > 2 ? 1 : 0;
}

bool FramePainter::HidesEverything(const Quad& quad, const Rect& bounds) const {
  constexpr float kSlack = 0.01f;
  const Rect needed{view.min + kSlack, view.max - kSlack};
  const auto isUpright = [&](const Corner& corner) {
    const Vec2 gap = glm::min(corner.position - bounds.min, bounds.max - corner.position);
    return std::max(gap.x, gap.y) < kSlack;
  };
  const bool isTriangle = quad[2].position == quad[3].position;
  return Encloses(bounds.Intersection(visible), needed) && std::all_of(quad.begin(), quad.end(), isUpright) &&
         !isTriangle;
}

void FramePainter::Add(const Material& material, std::span<const Corner> polygon, const Rect& bounds,
                       Sampling sampling) {
  if (!entry->clip || Encloses(*entry->clip, bounds)) return batcher.Add(material, polygon, sampling);
  for (std::size_t second = 1; second + 1 < polygon.size(); ++second) {
    Polygon triangle(std::array{polygon[0], polygon[second], polygon[second + 1]});
    triangle.CutTo(*entry->clip);
    batcher.Add(material, triangle.Corners(), sampling);
  }
}

}  // namespace ember
