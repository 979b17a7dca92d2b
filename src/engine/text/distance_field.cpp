/*
 * Turns a glyph's outline into a grid of bytes that hold signed distances to its edge. The
 * constructor sizes the grid and hands each edge to Grid, which gathers the nearest distance and
 * the crossings at each point. Values joins the two and must come after the last Add, since any
 * edge can change both. Ramp later maps the stored values to coverage.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ember {
namespace {

// The edge itself lies at 0.28 / 0.34 of the range, which is stored as 210.
constexpr float kRange = DistanceField::kOutside + DistanceField::kInside;

// The work in progress, in pixels from the first point.
class Grid {
 public:
  // Distances start at the cap, so a point that no edge comes near counts as `reach` away: 0 if
  // outside, 255 if inside.
  Grid(int width, int height, float reach)
      : width(width),
        height(height),
        reach(reach),
        squared(Index(0, height), reach * reach),
        crossings(squared.size()) {}

  void Add(Vec2 from, Vec2 to) {
    if (from == to) return;
    AddDistances(from, to);
    // The lower end of an edge counts and the upper does not, so a row through a shared corner is
    // not counted twice. A level edge crosses no row, which also keeps the division below from
    // being by zero.
    const auto firstRow = static_cast<int>(std::ceil(std::min(from.y, to.y)));
    for (int y = firstRow; static_cast<float>(y) < std::max(from.y, to.y); ++y) {
      const float x = Lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
      // Marks the first point at or right of the crossing: one at x = 2.3 takes effect from point
      // 3.
      crossings[Index(static_cast<int>(std::ceil(x)), y)] += to.y > from.y ? 1 : -1;
    }
  }

  std::vector<std::uint8_t> Values(float pixelsPerEm) const {
    std::vector<std::uint8_t> values(squared.size());
    int winding = 0;  // Back at zero by the end of each row, as the contours are closed.
    for (std::size_t i = 0; i < values.size(); ++i) {
      winding += crossings[i];
      // A winding other than zero means inside, hence positive. A point 0.14 ems outside is stored
      // as 255 * 0.14 / 0.34 = 105.
      const float depth = std::sqrt(squared[i]) / (winding != 0 ? pixelsPerEm : -pixelsPerEm);
      values[i] = static_cast<std::uint8_t>(std::lrint(255 * Clamp01((depth + DistanceField::kOutside) / kRange)));
    }
    return values;
  }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

  void AddDistances(Vec2 from, Vec2 to) {
    const glm::ivec2 first(glm::max(glm::min(from, to) - reach, 0.f));
    const glm::ivec2 last(glm::min(glm::max(from, to) + reach, Vec2(width - 1, height - 1)));
    // Dividing by the squared length makes the dot product a fraction of the edge. From (0, 0) to
    // (4, 0), the point (6, 3) gives 1.5, clamped to 1, and a squared distance of 4 + 9 = 13.
    const Vec2 along = to - from, unit = along / glm::dot(along, along);
    for (int y = first.y; y <= last.y; ++y) {
      float* row = &squared[Index(0, y)];
      const float dy = static_cast<float>(y) - from.y;
      for (int x = first.x; x <= last.x; ++x) {
        const float dx = static_cast<float>(x) - from.x;
        const float t = Clamp01(dx * unit.x + dy * unit.y);
        const float awayX = dx - along.x * t, awayY = dy - along.y * t;
        row[x] = std::min(row[x], awayX * awayX + awayY * awayY);
      }
    }
  }

  // Must stay declared before `squared`, whose initialiser calls Index and so reads the width.
  int width, height;
  float reach;
  std::vector<float> squared;
  std::vector<int> crossings;
};

}  // namespace

DistanceField::DistanceField(const std::vector<Font::Edge>& outline, float pixelsPerEm) {
  Rect inked = outline.empty() ? Rect{} : Rect{outline.front().from, outline.front().from};
  for (const Font::Edge& edge : outline) inked = {glm::min(inked.min, edge.to), glm::max(inked.max, edge.to)};
  const Vec2 origin = inked.min - kOutside;
  // Rounded up to whole steps, and the area grows to match. An inked width of 0.5 at 32 pixels per
  // em makes 33.92, so 34 steps and 35 points.
  const Vec2 steps = glm::ceil((inked.Size() + 2 * kOutside) * pixelsPerEm);
  area = {origin, origin + steps / pixelsPerEm};
  width = static_cast<int>(steps.x) + 1;
  height = static_cast<int>(steps.y) + 1;

  Grid grid(width, height, kOutside * pixelsPerEm);
  for (const Font::Edge& edge : outline) grid.Add((edge.from - origin) * pixelsPerEm, (edge.to - origin) * pixelsPerEm);
  values = grid.Values(pixelsPerEm);
}

// A value v lies v * kRange - kOutside ems inside the edge; adding the swell, scaling to pixels
// and adding 0.5 puts half coverage on the swollen edge. The swell must stay below kOutside. The
// least slope makes the value 0 come out as no coverage at most.
Vec2 DistanceField::Ramp(float swell, float emPixels) {
  // Where the text is tiny, the edge is kept from spreading over the whole field.
  const float slope = std::max(emPixels, 0.5f / (kOutside - swell));
  return {kRange * slope, (swell - kOutside) * slope + 0.5f};
}

}  // namespace ember
