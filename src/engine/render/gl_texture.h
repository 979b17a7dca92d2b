// Owns an OpenGL texture with smooth filtering and clamped edges.
#pragma once

#include <cstdint>

#include "engine/render/picture.h"

namespace ember {

class GlTexture {
 public:
  enum class Kind { Colour, Channel };
  // Colour has four premultiplied channels and a half-size level, for sprites that are drawn small; both levels are
  // to be written. A single channel starts all zero.
  GlTexture(int width, int height, Kind kind);
  ~GlTexture();
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  unsigned Id() const { return id; }
  // For a texture of one channel.
  void Write(int x, int y, int width, int height, const std::uint8_t* values) const;
  // Rows of a colour texture from `top` down, and the rows of its half-size level that they make.
  void WriteRows(int top, const Picture& rows) const;

 private:
  unsigned id = 0;
  bool halves = false;
};

}  // namespace ember
