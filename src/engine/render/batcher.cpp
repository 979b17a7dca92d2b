/*
 * Collects polygons as fans of vertices, gives each a batch, and writes the index list in one go
 * at the end. Call Begin, then Add from back to front, then Finish; the indices and the batches'
 * firstIndex hold only after that.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <cmath>

namespace ember {
namespace {

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)); }

float AreaOf(const Rect& rect) { return rect.Size().x * rect.Size().y; }

// Adds up the triangles of the fan around the first corner, each cross product being twice a
// triangle's area.
float AreaOf(std::span<const Painter::Corner> corners) {
  float twice = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1].position - corners[0].position, b = corners[i].position - corners[0].position;
    twice += std::abs(a.x * b.y - a.y * b.x);
  }
  return twice / 2;
}

}  // namespace

// Needs at least one corner; Add has turned away shorter lists before it calls this.
Rect BoundsOf(std::span<const Painter::Corner> corners) {
  Rect bounds{corners.front().position, corners.front().position};
  for (const Painter::Corner& corner : corners)
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  return bounds;
}

void Batcher::Begin(const Rect& view) {
  shown = view;
  lastBatchAt = {};
  fans.clear();
  vertices.clear();
  batches.clear();
  blendedLayers = opaqueLayers = 0;
}

void Batcher::Add(const Material& material, std::span<const Painter::Corner> corners, Sampling sampling) {
  if (corners.size() < 3) return;
  const Rect bounds = BoundsOf(corners);
  const float area = AreaOf(corners);
  // Besides polygons out of view, this drops those with an area of zero, infinity or NaN.
  if (!bounds.Overlaps(shown) || !std::isnormal(area)) return;

  const Rect visible = bounds.Intersection(shown);
  (material.opaque ? opaqueLayers : blendedLayers) += std::min(area, AreaOf(visible)) / AreaOf(shown);
  const Fan fan{Place(material, visible), static_cast<std::uint32_t>(vertices.size()),
                static_cast<std::uint32_t>(corners.size())};
  fans.push_back(fan);
  batches[fan.batch].indexCount += 3 * (fan.vertexCount - 2);
  for (const auto& [position, uv, color] : corners)
    vertices.push_back(
        {position, uv, sampling.ramp, {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}});
}

std::uint16_t Batcher::Place(const Material& material, const Rect& bounds) {
  const Vec2 cells{kColumns, kRows};
  const auto cellOf = [&](Vec2 point) {
    // A point on the view's far edge would land in column 128 or row 72, one past the grid.
    return glm::ivec2(glm::min((point - shown.min) / shown.Size() * cells, cells - 1.f));
  };
  const glm::ivec2 first = cellOf(bounds.min), last = cellOf(bounds.max);

  // The search starts at the latest batch in any cell touched. If that is batch 1 of another
  // material, a polygon cannot go back to batch 0 though the material matches there; it joins a
  // later match or opens a new batch. Joining the latest batch itself is fine, as fans within a
  // batch keep their order.
  std::uint16_t batch = 0;
  for (int row = first.y; row <= last.y; ++row)
    for (int column = first.x; column <= last.x; ++column) batch = std::max(batch, lastBatchAt[row][column]);
  while (batch < batches.size() && batches[batch].material != material) ++batch;
  if (batch == batches.size()) batches.push_back({material});

  for (int row = first.y; row <= last.y; ++row) std::fill_n(&lastBatchAt[row][first.x], last.x - first.x + 1, batch);
  return batch;
}

void Batcher::Finish() {
  std::uint32_t total = 0;
  for (Batch& batch : batches) {
    batch.firstIndex = total;
    total += batch.indexCount;
    // The count becomes a write cursor for the second pass and ends at its old value. Batches of 6
    // and 3 indices start at 0 and 6.
    batch.indexCount = 0;
  }
  indices.resize(total);
  for (const Fan& fan : fans) {
    Batch& batch = batches[fan.batch];
    for (std::uint32_t i = 2; i < fan.vertexCount; ++i)
      for (const std::uint32_t corner : {0u, i - 1, i})
        indices[batch.firstIndex + batch.indexCount++] = fan.firstVertex + corner;
  }
}

}  // namespace ember
