#include "engine/render/frame_painter.h"

#include <algorithm>
#include <cmath>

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

bool Encloses(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

bool IsLarge(const Rect& area, const Rect& view, float least = kLargeQuad) {
  const Vec2 share = area.Size() / view.Size();
  return share.x * share.y >= least;
}

}  // namespace

void FramePainter::Paint(const std::vector<DrawList::Entry>& entries, const std::function<void(Painter&)>& above) {
  batcher.Begin(view);
  for (const DrawList::Entry& next : entries) {
    if (!next.graphic || next.alpha < kInvisible) continue;
    entry = &next;
    visible = next.clip ? view.Intersection(*next.clip) : view;
    if (visible.Size().x > 0 && visible.Size().y > 0) Guarded([&] { next.graphic->Draw(*this); });
  }
  const DrawList::Entry canvas;
  entry = &canvas;
  visible = view;
  if (above) above(*this);
  entry = nullptr;
  batcher.Finish();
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
  const bool worthIt = !sprite->pieces.empty() &&
                       IsLarge(bounds.Intersection(visible), view, kPiecesWorthIt / (1 - sprite->piecesShare));
  if (!worthIt || !DrawPieces(*sprite, *page, quad, additive)) DrawPart(page, quad, additive);
}

bool FramePainter::DrawPieces(const Sprite& sprite, const PageCache::Page& page, const Quad& quad, bool additive) {
  // The quad shows a rectangle of the page, from its first corner to its third, which need not be the whole sprite. It
  // must stand upright on the screen too: pieces of a turned one would meet along slanted edges, where a corner of one
  // that lies on the side of another is rounded off it, and pixels along the seam would go undrawn.
  const Vec2 from = quad[0].uv, to = quad[2].uv;
  const auto isUpright = [](const Quad& corners, auto Corner::*part) {
    const Vec2 first = corners[0].*part, third = corners[2].*part;
    return corners[1].*part == Vec2{third.x, first.y} && corners[3].*part == Vec2{first.x, third.y};
  };
  if (!isUpright(quad, &Corner::uv) || !isUpright(quad, &Corner::position) || from.x == to.x || from.y == to.y)
    return false;

  const auto corner = [&](Vec2 at) {  // At fractions of the quad, from its first corner.
    const auto mix = [&](auto Corner::*part) {
      return Lerp(Lerp(quad[0].*part, quad[1].*part, at.x), Lerp(quad[3].*part, quad[2].*part, at.x), at.y);
    };
    return Corner{mix(&Corner::position), from + (to - from) * at, mix(&Corner::color)};
  };
  for (const Rect& piece : sprite.pieces) {
    // The piece's corners as fractions of the quad, kept within it.
    const Vec2 a = (sprite.uv.min + sprite.uv.Size() * piece.min - from) / (to - from);
    const Vec2 b = (sprite.uv.min + sprite.uv.Size() * piece.max - from) / (to - from);
    const Vec2 low = glm::clamp(glm::min(a, b), 0.f, 1.f), high = glm::clamp(glm::max(a, b), 0.f, 1.f);
    if (low.x >= high.x || low.y >= high.y) continue;
    const Quad part{corner(low), corner({high.x, low.y}), corner(high), corner({low.x, high.y})};
    if (BoundsOf(part).Overlaps(visible)) DrawPart(&page, part, additive);
  }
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
  if (material.opaque && HidesEverything(quad, bounds)) batcher.Restart();
  if (levels[0] == levels[1]) return Add(material, quad, bounds, {{levels[0], 0}});
  for (const int second : {1, 2}) {  // Each triangle samples the level that its own size needs.
    const Quad triangle{quad[0], quad[second], quad[second + 1], quad[second + 1]};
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

void FramePainter::Add(const Material& material, const Quad& quad, const Rect& bounds, Sampling sampling) {
  if (!entry->clip || Encloses(*entry->clip, bounds)) return batcher.Add(material, quad, sampling);
  for (const int second : {1, 2}) {
    Polygon half(std::array{quad[0], quad[second], quad[second + 1]});
    half.CutTo(*entry->clip);
    batcher.Add(material, half.Corners(), sampling);
  }
}

}  // namespace ember
