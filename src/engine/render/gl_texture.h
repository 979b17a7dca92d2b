// Owns an OpenGL texture with smooth filtering and clamped edges.
#pragma once

#include <cstdint>

#include "engine/render/picture.h"

namespace ember {

class GlTexture {
 public:
  enum class Kind { Colour, CompactColour, Channel, Canvas };
  // Colour has four premultiplied channels and a half-size level, for sprites that are drawn small; both levels are
  // to be written. CompactColour is the same in half the memory: it keeps each channel in 4 bits, rounded to the
  // nearest. A single channel starts all zero. A Canvas has four channels and no other level, and is drawn into.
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
  // Of the bound texture, from premultiplied bytes.
  void WriteLevel(int level, int top, int width, int height, const std::uint8_t* rgba) const;

  unsigned id = 0;
  bool halves = false, compact = false;
};

}  // namespace ember
