/*
 * Draws a band along a list of points, one segment after another, either as feathered plain colour
 * or as sprite tiles. Both ways take the band's edge at each point from SideAt, so neighbouring
 * segments meet without a gap. Everything is worked out afresh in each draw, so the points may
 * change between frames. Fewer than two points draw nothing.
 */
#include "engine/render/line.h"

#include <algorithm>
#include <array>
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
    // Empty text is allowed, but a lone point is refused along with a list that lacks its commas.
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
  // An end of the line has one neighbour; the zero vector for the other leaves the direction to
  // the segment that exists.
  const Vec2 in = index > 0 ? Normalized(points[index] - points[index - 1]) : Vec2{0};
  const Vec2 out = index + 1 < points.size() ? Normalized(points[index + 1] - points[index]) : Vec2{0};
  const Vec2 along = Normalized(in + out);
  // Dividing by the cosine of half the bend puts the corner where the two edges cross. A
  // right-angled bend at width 10 gives 5 / 0.707, about 7.07. The floor of one half keeps sharp
  // bends from growing long spikes.
  const float cosine = std::max({glm::dot(along, in), glm::dot(along, out), 1 / kLongestMitre});
  return Vec2{-along.y, along.x} * (width / 2 / cosine);
}

void Line::Draw(Painter& painter) const {
  if (width <= 0) return;
  if (sprite) {
    DrawTiles(painter);
  } else {
    DrawPlain(painter);
  }
}

// Three strips, of which the outer two are a pixel wide and fade out to smooth the edges.
void Line::DrawPlain(Painter& painter) const {
  // In half widths. At width 4 and a pixel of 1 it is 0.25, so each fading strip runs from 1.5 to
  // 2.5 off the centre. The cap stops the inner edges of a very thin line from crossing.
  const float feather = std::min(1.f, painter.PixelSize() / width);
  const std::array<float, 4> across{-1 - feather, -1 + feather, 1 - feather, 1 + feather};
  const std::array<Color, 4> colors{tint.WithAlpha(0), tint, tint, tint.WithAlpha(0)};
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 startSide = SideAt(i - 1), endSide = SideAt(i);
    const auto start = [&](int edge) {
      return Painter::Corner{points[i - 1] + startSide * across[edge], {}, colors[edge]};
    };
    const auto end = [&](int edge) { return Painter::Corner{points[i] + endSide * across[edge], {}, colors[edge]}; };
    for (int edge = 0; edge < 3; ++edge)
      painter.DrawQuad(nullptr, {start(edge), end(edge), end(edge + 1), start(edge + 1)}, additive);
  }
}

// A stretched sprite is one tile as long as the line.
void Line::DrawTiles(Painter& painter) const {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  // Also turns away infinite and NaN lengths, which would spoil the divisions and the tile loop
  // below.
  if (!std::isnormal(length)) return;
  const float shapelyLength = width * sprite->size.x / sprite->size.y;
  // The lower bound keeps the line to about kMostTiles tiles, even with a tileScale of zero. Width
  // 10 with a 64x32 sprite makes tiles 20 long.
  const float tileLength = mode == Mode::Tile ? std::max(shapelyLength * tileScale, length / kMostTiles) : length;
  const Rect inked{sprite->quad.min / sprite->size, sprite->quad.max / sprite->size};  // Fractions of a tile.

  // Carried from segment to segment, so the pattern runs on through the joints.
  float end = glm::fract(tileOffset);  // In tiles.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 step = points[i] - points[i - 1];
    const float start = end;
    end += glm::length(step) / tileLength;
    const Vec2 startSide = SideAt(i - 1), endSide = SideAt(i), square = Normalized({-step.y, step.x}) * (width / 2);
    const float bend = std::min(end - start, width / tileLength);  // Only this near a joint do tiles lean into it.
    // From 0.25 to 2.5 this visits tiles 0, 1 and 2 and draws 0.25 to 1, 1 to 2 and 2 to 2.5.
    for (int whole = static_cast<int>(start); static_cast<float>(whole) < end; ++whole) {
      const auto tile = static_cast<float>(whole);
      const auto corner = [&](float along, float across) {
        // At a joint the edge is the shared mitred one; it eases back to square within `bend`.
        const Vec2 side = square + (startSide - square) * Clamp01(1 - (along - start) / bend) +
                          (endSide - square) * Clamp01(1 - (end - along) / bend);
        const Vec2 inTile = (Vec2{along - tile, across} - inked.min) / inked.Size();
        return Painter::Corner{points[i - 1] + step * ((along - start) / (end - start)) + side * (2 * across - 1),
                               sprite->uv.min + inTile * sprite->uv.Size(), tint};
      };
      // Skips the blank margins of a tile. A repeated point makes a segment of no length, where
      // `from < to` fails and `corner`, which would divide by zero, is not called.
      const float from = std::max(start, tile + inked.min.x), to = std::min(end, tile + inked.max.x);
      const float right = inked.min.y, left = inked.max.y;
      if (from < to)
        painter.DrawQuad(sprite, {corner(from, right), corner(to, right), corner(to, left), corner(from, left)},
                         additive);
    }
  }
}

}  // namespace ember
