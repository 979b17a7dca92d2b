#include "engine/render/line.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kMostTiles = 1024;
constexpr float kLongestMitre = 2;  // In half widths.

}  // namespace

void Line::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Read("points", [&](std::string_view text) {
    if (!Trim(text).empty() && text.find(',') == std::string_view::npos)
      throw ContentError("expected points separated by commas, such as \"0 0, 100 20\"");
    Parse(text, points);
  });
  fields.Value("width", width);
  fields.Value("sprite", sprite);
  fields.Choice("mode", mode, "stretch tile");
  fields.Value("tileOffset", tileOffset);
  fields.Value("tileScale", tileScale);
}

// From a point to the left edge of the band.
Vec2 Line::SideAt(std::size_t index) const {
  const Vec2 in = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec2{0};
  const Vec2 out = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : Vec2{0};
  const Vec2 along = Normalized(in + out);
  const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
  return Vec2{-along.y, along.x} * (width / 2 / cosine);
}

void Line::Draw(Painter& painter) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  if (!(length > 0 && width > 0)) return;

  // What trimming has left of the sprite, as fractions of a tile.
  const Rect inked =
      sprite ? Rect{sprite->quad.min / sprite->size, sprite->quad.max / sprite->size} : Rect{Vec2{0}, Vec2{1}};
  const Rect uv = sprite ? sprite->uv : Rect{};
  const float tileLength = sprite && mode == Mode::Tile
                               ? std::max(width * tileScale * sprite->size.x / sprite->size.y, length / kMostTiles)
                               : length;

  float end = glm::fract(tileOffset);  // In tiles.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const float start = end;
    end += glm::distance(points[i - 1], points[i]) / tileLength;
    const Vec2 startSide = SideAt(i - 1), endSide = SideAt(i);
    for (int whole = static_cast<int>(start); static_cast<float>(whole) < end; ++whole) {
      const auto tile = static_cast<float>(whole);
      const auto corner = [&](float along, float across) {
        const float t = (along - start) / (end - start);
        return Painter::Corner{Lerp(points[i - 1], points[i], t) + Lerp(startSide, endSide, t) * (2 * across - 1),
                               uv.min + (Vec2{along - tile, across} - inked.min) / inked.Size() * uv.Size(), tint};
      };
      const float from = std::max(start, tile + inked.min.x), to = std::min(end, tile + inked.max.x);
      if (from >= to) continue;
      painter.DrawQuad(
          sprite,
          {corner(from, inked.min.y), corner(to, inked.min.y), corner(to, inked.max.y), corner(from, inked.max.y)},
          additive);
    }
  }
}

}  // namespace ember
