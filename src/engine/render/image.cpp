/*
 * Turns a sprite or a plain colour into quads that fill a node's rectangle. Draw settles the size
 * and pivot, builds a Patches for that one call and picks one layout by the kind of sprite and the
 * mode. Most layouts hand unflipped rectangles to Add, which mirrors them, trims them to the fill
 * and colours their corners. A sprite without a page goes to the painter's DrawSprite instead,
 * with just size, flips and tint. Bind decides beforehand whether the node takes its size and
 * pivot from the sprite.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/render/polygon.h"
#include "engine/resources/resources.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kMostTiles = 4096;

bool IsSliced(const Sprite& sprite) { return sprite.borderMin != Vec2{0} || sprite.borderMax != Vec2{0}; }
bool HasArea(const Rect& rect) { return rect.min.x < rect.max.x && rect.min.y < rect.max.y; }

// The part of `to` that answers to `part` of `from`.
Rect Mapped(const Rect& part, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, which must not be zero. With `from` 0 to 40 and `to` 100 to 180
  // the ratio is 2, so 10 to 20 becomes 120 to 140. `to` may run backwards, as a flipped uv does.
  const Vec2 ratio = to.Size() / from.Size();
  return {to.min + (part.min - from.min) * ratio, to.min + (part.max - from.min) * ratio};
}

}  // namespace

// Lays the image out as upright rectangles, and takes each through the flips, the fill and the gradient.
class Image::Patches {
 public:
  Patches(const Image& image, Painter& painter, const Rect& frame)
      : image(image), sprite(image.sprite), painter(painter), frame(frame), filled(frame) {
    const float fill = Clamp01(image.fill);
    // What a linear fill takes off the far side: a frame from 0 to 200 with a fill of 0.25 from
    // the left loses 150 and keeps 0 to 50.
    const Vec2 cut = frame.Size() * (1 - fill);
    if (image.fillFrom == FillFrom::Left) filled.max.x -= cut.x;
    if (image.fillFrom == FillFrom::Right) filled.min.x += cut.x;
    if (image.fillFrom == FillFrom::Bottom) filled.max.y -= cut.y;
    if (image.fillFrom == FillFrom::Top) filled.min.y += cut.y;
    // Relies on the two sweeps being the last values of FillFrom. They leave `filled` as the whole
    // frame, and linear fills leave `sweep` at 360.
    if (image.fillFrom >= FillFrom::Clockwise) sweep = 360 * fill;
  }

  void Plain() { Add(frame, {}); }
  void Stretched() { AddWhole(frame); }

  // A linear fill shortens a nine-slice, which so keeps its rounded ends.
  void Sliced() {
    // The floor stands in for an axis without borders, whose room then comes out huge and does not
    // limit the scale.
    const Vec2 borders = glm::max(sprite->borderMin + sprite->borderMax, 1e-6f);
    const Vec2 room = frame.Size() / borders;
    // One factor serves both axes, so corners keep their shape, until the filled part is shorter
    // than its borders. Borders of 20 and 20 in a filled width of 30 shrink to 0.75, or 15 each,
    // with nothing between them.
    const Vec2 scale = glm::min(filled.Size() / borders, std::min({image.borderScale, room.x, room.y}));
    // Mirrored in advance, because Add mirrors every cell again and must land it inside `filled`.
    const Rect box = Flipped(filled);
    const std::array<Vec2, 4> from{Vec2{0}, sprite->borderMin, sprite->size - sprite->borderMax, sprite->size};
    const std::array<Vec2, 4> to{box.min, box.min + sprite->borderMin * scale, box.max - sprite->borderMax * scale,
                                 box.max};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const auto cell = [&](const std::array<Vec2, 4>& lines) {
          return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
        };
        Add(cell(to), Mapped(cell(from), sprite->quad, sprite->uv));
      }
    }
  }

  void Tiled() {
    const Vec2 tile = sprite->size * glm::abs(image.tileScale);
    // The fraction starts the first tile at or before the frame's corner, and Add trims what
    // sticks out. With tiles of 64, an offset of 1.25 starts 16 to the left.
    const Vec2 start = frame.min - glm::fract(image.tileOffset) * tile;
    const Vec2 count = glm::ceil((frame.max - start) / tile);
    // Negated so that NaN also falls back to stretching, as does the infinite count of a tile
    // scale of zero. The limit also keeps the casts to int in range.
    if (!(count.x * count.y <= kMostTiles)) return Stretched();
    for (int row = 0; row < static_cast<int>(count.y); ++row)
      for (int column = 0; column < static_cast<int>(count.x); ++column)
        AddWhole({start + Vec2(column, row) * tile, start + Vec2(column + 1, row + 1) * tile});
  }

  void Stacked() {
    const Vec2 scale = frame.Size() / sprite->size * Vec2(image.flipX ? -1 : 1, image.flipY ? -1 : 1);
    // Where the sprite's pivot lands in the frame. For a pivot at 20 of 100 in a frame from 0 to
    // 200 that is 100 - 30 * 2 = 40, or 160 when flipped.
    const Vec2 pivot = frame.Centre() + (sprite->pivot - sprite->size * 0.5f) * scale;
    painter.DrawSprite(*sprite, {{scale.x, 0}, {0, scale.y}, pivot}, image.tint, image.additive);
  }

 private:
  // `area` stands for the sprite's full size, of which the quad may cover only a part; the margins
  // stay empty.
  void AddWhole(const Rect& area) { Add(Mapped(sprite->quad, {Vec2{0}, sprite->size}, area), sprite->uv); }

  Rect Flipped(const Rect& area) const {
    // Mirrors about the frame's centre, not the area's own: in a frame from 0 to 200, 0 to 50
    // becomes 150 to 200. Doing it twice gives the area back.
    const Rect mirrored{frame.min + frame.max - area.max, frame.min + frame.max - area.min};
    const Rect &x = image.flipX ? mirrored : area, &y = image.flipY ? mirrored : area;
    return {{x.min.x, y.min.y}, {x.max.x, y.max.y}};
  }

  void Add(const Rect& unflipped, Rect uv) {
    const Rect area = Flipped(unflipped);
    // Moving the rectangle does not mirror the picture inside it; swapping the uv ends does.
    if (image.flipX) std::swap(uv.min.x, uv.max.x);
    if (image.flipY) std::swap(uv.min.y, uv.max.y);
    if (sweep < 360) return AddSwept(area, uv);
    const Rect part = area.Intersection(filled);
    if (HasArea(part)) painter.DrawQuad(sprite, Corners(part, Mapped(part, area, uv)), image.additive);
  }

  // From twelve o'clock, a quarter at a time.
  void AddSwept(const Rect& area, const Rect& uv) {
    const float turn = image.fillFrom == FillFrom::Clockwise ? -1 : 1;
    const Rect part = area.Intersection(frame);
    if (!HasArea(part)) return;
    // Each wedge is at most a quarter, so two straight cuts through the centre can bound it. A
    // sweep of 120 gives one of 90 and one of 30. The cut directions are square to the wedge's two
    // edges and point into it.
    for (int degrees = 0; static_cast<float>(degrees) < sweep; degrees += 90) {
      const auto from = static_cast<float>(degrees);
      Polygon wedge(Corners(part, Mapped(part, area, uv)));
      wedge.Cut(frame.Centre(), Direction(90 + turn * (from + 90)));
      wedge.Cut(frame.Centre(), Direction(90 + turn * (std::min(from + 90, sweep) - 90)));
      const auto corners = wedge.Corners();
      // A fan of triangles from the first corner, each a quad with its last corner repeated. Fewer
      // than three corners draw nothing.
      for (std::size_t i = 2; i < corners.size(); ++i)
        painter.DrawQuad(sprite, {corners[0], corners[i - 1], corners[i], corners[i]}, image.additive);
    }
  }

  std::array<Painter::Corner, 4> Corners(const Rect& area, const Rect& uv) const {
    auto corners = CornersOf(area, uv, image.tint);
    if (!image.bottomTint) return corners;
    // Measured against the whole frame, so the gradient runs on across slices and tiles and is not
    // turned over by flipY.
    for (Painter::Corner& corner : corners)
      corner.color = Lerp(*image.bottomTint, image.tint, (corner.position.y - frame.min.y) / frame.Size().y);
    return corners;
  }

  const Image& image;
  const Sprite* sprite;
  Painter& painter;
  Rect frame, filled;
  float sweep = 360;  // Degrees.
};

// Changes only the pointer. The node keeps the size and pivot that Bind gave it.
void Image::SetSprite(std::string_view name) { sprite = &Resources::I().GetSprite(name); }

void Image::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Value("sprite", sprite);
  fields.Value("plain", plain);
  fields.Choice("mode", mode, "fit stretch tile");
  fields.Value("fill", fill);
  fields.Choice("fillFrom", fillFrom, "left right bottom top clockwise anticlockwise");
  fields.Value("flipX", flipX);
  fields.Value("flipY", flipY);
  fields.Value("tileOffset", tileOffset);
  fields.Value("tileScale", tileScale);
  fields.Value("borderScale", borderScale);
  if (Color bottom; fields.Value("bottomTint", bottom)) bottomTint = bottom;

  // Stays false only when there is neither a sprite nor a size, so that a sprite set later can
  // bring its own size.
  sized = sprite || fields.Has("size") || fields.Has("stretch");
  if (!sprite || fields.Has("size") || fields.Has("stretch")) return;
  GetNode().size = sprite->size;
  ownPivot = !fields.Has("pivot");
  if (ownPivot) GetNode().pivot = sprite->pivot / sprite->size;
}

void Image::Draw(Painter& painter) const {
  if ((!sprite && !plain) || fill <= 0) return;
  const Node& node = GetNode();
  Vec2 size = node.Size(), pivot = node.pivot;
  const bool natural = sprite && !sized && size == Vec2{0};
  if (natural) {
    size = sprite->size;
    pivot = sprite->pivot / size;
  }
  if (size.x <= 0 || size.y <= 0) return;
  // Mirrors a pivot that came from the sprite, so the picture turns over about that point. A pivot
  // of 0.25 becomes 0.75, and a width of 100 then spans -75 to 25 instead of -25 to 75. A pivot
  // set on the node stays, and the picture flips within its rectangle.
  if (natural || ownPivot) pivot = {flipX ? 1 - pivot.x : pivot.x, flipY ? 1 - pivot.y : pivot.y};
  // The smaller ratio wins: a 100x50 sprite in a 200x200 node becomes 200x100. The pivot is a
  // fraction, so it also shares out the space left over.
  if (sprite && mode == Mode::Fit && !IsSliced(*sprite))
    size = sprite->size * std::min(size.x / sprite->size.x, size.y / sprite->size.y);

  Patches patches(*this, painter, {-pivot * size, (1.f - pivot) * size});
  if (!sprite) {
    patches.Plain();
  } else if (sprite->page.empty()) {
    patches.Stacked();
  } else if (IsSliced(*sprite)) {
    patches.Sliced();
  } else if (mode == Mode::Tile) {
    patches.Tiled();
  } else {
    patches.Stretched();
  }
}

}  // namespace ember
