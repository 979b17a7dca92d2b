// Sorts a frame's polygons into few draw calls. A polygon joins the earliest batch of its material that nothing drawn
// beneath it comes after, so the picture is the one that drawing in order would give. Knows nothing of OpenGL, and
// reuses its memory from frame to frame.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace ember {

struct Material {
  enum class Shader { Plain, Sprite, GreySprite, Glyph };

  Shader shader = Shader::Plain;
  unsigned texture = 0;
  bool opaque = false;  // Drawn without blending.

  bool operator==(const Material&) const = default;
};

// What may differ between the polygons of one batch.
struct Sampling {
  // For glyphs: coverage is the texture's value times x, plus y. For sprites: x is the level of the page sampled,
  // chosen once for the polygon so that no pixel has to choose it.
  Vec2 ramp{0};
};

class Batcher {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Vec2 ramp;
    std::array<std::uint8_t, 4> color;  // Premultiplied; an alpha of zero adds light.
  };

  struct Batch {
    Material material;
    std::uint32_t firstIndex = 0, indexCount = 0;
  };

  // `view` is the part of the plane that the screen shows.
  void Begin(const Rect& view);
  // A convex polygon whose colours are premultiplied.
  void Add(const Material& material, std::span<const Painter::Corner> corners, Sampling sampling = {});
  // Forgets what has been added, because the next polygon hides it all.
  void Restart() { Begin(shown); }
  void Finish();

  const std::vector<Vertex>& Vertices() const { return vertices; }
  const std::vector<std::uint32_t>& Indices() const { return indices; }
  const std::vector<Batch>& Batches() const { return batches; }
  // The area drawn, in views. A polygon that sticks out is estimated from its bounds.
  float BlendedLayers() const { return blendedLayers; }
  float OpaqueLayers() const { return opaqueLayers; }

 private:
  static constexpr int kColumns = 128, kRows = 72;

  struct Fan {
    std::uint32_t batch, firstVertex, vertexCount;
  };

  std::uint16_t Place(const Material& material, const Rect& bounds);

  Rect shown;
  std::array<std::array<std::uint16_t, kColumns>, kRows> lastBatchAt{};  // A coarse grid over the view.
  std::vector<Fan> fans;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  float blendedLayers = 0, opaqueLayers = 0;
};

Rect BoundsOf(std::span<const Painter::Corner> corners);

}  // namespace ember
