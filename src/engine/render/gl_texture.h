// Owns an OpenGL texture with smooth filtering and clamped edges.
#pragma once

#include <cstdint>

#include "engine/render/picture.h"

namespace ember {

class GlTexture {
 public:
  // Premultiplied colours. A half-size copy is kept too, for sprites that are drawn small.
  explicit GlTexture(const Picture& picture);
  // One channel, all zero.
  GlTexture(int width, int height);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  unsigned Id() const { return id; }
  // For a texture of one channel.
  void Write(int x, int y, int width, int height, const std::uint8_t* values) const;

 private:
  void Create(int width, int height, unsigned format, int levels);

  unsigned id = 0;
};

}  // namespace ember
