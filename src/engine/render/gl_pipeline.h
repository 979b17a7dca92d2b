// The shaders and buffers that put a Batcher's frame on the screen. Throws std::runtime_error if a shader does not
// build.
#pragma once

#include <array>
#include <optional>

#include "engine/render/batcher.h"

namespace ember {

class GlPipeline {
 public:
  GlPipeline();
  ~GlPipeline();
  GlPipeline(const GlPipeline&) = delete;
  GlPipeline& operator=(const GlPipeline&) = delete;

  // Clears the framebuffer to `background`, premultiplied, unless there is none, and shows `view` in `viewport`, whose
  // pixels count from the bottom left.
  void Draw(const Batcher& frame, const Rect& view, const Rect& viewport,
            std::optional<Color> background = Color{0, 0, 0, 1}) const;

 private:
  struct Program {
    unsigned id = 0;
    int viewLocation = -1;
  };

  std::array<Program, 4> programs;  // By Material::Shader.
  unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
};

}  // namespace ember
