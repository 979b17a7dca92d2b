// The pictures of Painter::DrawSnapshot. Each is drawn once into a cell of one shared texture, so that all of them can
// be shown in one draw call, and is kept for as long as every frame shows it. Those that a frame takes are all drawn in
// one pass, since without a GPU each pass into a texture costs a wait for the rasteriser's threads. A picture too large
// for the cells, or one more than they hold, makes the texture anew with larger or more cells, and those kept are taken
// again; the texture is let go once it has long held none. Each side of a picture has at most kLargest pixels.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/gl_pipeline.h"
#include "engine/render/gl_texture.h"

namespace ember {

class Snapshots {
 public:
  struct Snapshot {
    unsigned texture = 0;
    Rect area;  // What the picture shows, in the space that it was painted in.
    Rect uv;    // Of the texture, from the bottom left of the picture.
    // Of x + y (along x) and x - y (along y) in that space: the picture is clear outside these, at its corners.
    Rect diagonals{Vec2{-INFINITY}, Vec2{INFINITY}};
  };

  // What this frame's pictures took to draw.
  struct Work {
    int drawCalls = 0, triangles = 0;
    float pixels = 0;  // The area drawn.
  };

  static constexpr int kLargest = 512;

  explicit Snapshots(const GlPipeline& pipeline) : pipeline(pipeline) {}
  ~Snapshots();
  Snapshots(const Snapshots&) = delete;
  Snapshots& operator=(const Snapshots&) = delete;

  // The picture kept under `key`, which this frame then shows; null where there is none. Valid until the next Take.
  const Snapshot* Find(std::uint64_t key);
  // Keeps under `key` a picture of `pixels` that shows `area` of the space that it was painted in, clear outside
  // `diagonals`. `paint` gives the batcher its polygons, in pixels of the texture within the cell that it is given;
  // they are drawn by Render. Null, having painted nothing, where no texture that OpenGL allows has room for it.
  const Snapshot* Take(std::uint64_t key, glm::ivec2 pixels, const Rect& area, const Rect& diagonals,
                       const std::function<void(Batcher&, const Rect& cell)>& paint);
  // Draws what has been taken since it last did, before the frame that shows it.
  void Render();
  // Lets go of the pictures from key `first` on, as though no frame had shown them.
  void Forget(std::uint64_t first);
  const Work& ThisFrame() const { return work; }
  void EndFrame();

 private:
  struct Sheet {
    Sheet(glm::ivec2 cell, glm::ivec2 cells);
    ~Sheet();
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    glm::ivec2 cell, cells;  // Pixels of a cell; cells across and up.
    GlTexture texture;
    unsigned framebuffer = 0;
  };

  struct Kept {
    std::uint64_t key = 0;
    int cell = 0;
    Snapshot snapshot;
    std::int64_t lastShown = 0;
  };

  // A sheet whose cells hold `pixels`, and a free one; false where that would be too large. A new sheet first has what
  // was taken for the old one drawn into it.
  bool MakeRoom(glm::ivec2 pixels);
  int FreeCell() const;

  const GlPipeline& pipeline;
  Batcher batcher;
  std::unique_ptr<Sheet> sheet;
  std::vector<std::unique_ptr<Sheet>> outgrown;  // Drawn from until the frame ends.
  std::vector<Kept> kept;
  bool pending = false;  // The batcher holds pictures to draw.
  Work work;
  std::int64_t frame = 0, lastTaken = 0;
};

}  // namespace ember
