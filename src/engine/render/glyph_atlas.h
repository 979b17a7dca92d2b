// A texture of glyph distance fields, filled as glyphs are first drawn.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/math.h"
#include "engine/render/gl_texture.h"

namespace ember {

class Font;

class GlyphAtlas {
 public:
  struct Slot {
    Rect area;  // Ems from the pen.
    Rect uv;
  };

  // A field that is fine enough for an em of that many pixels. Null when the atlas is full.
  const Slot* Find(const Font& font, int glyph, float emPixels);
  unsigned Texture() const { return texture.Id(); }

  bool IsFull() const { return full; }
  void Clear();

 private:
  static constexpr int kWidth = 2048, kHeight = 1536;

  GlTexture texture{kWidth, kHeight, GlTexture::Kind::Channel};
  std::unordered_map<std::uint32_t, Slot> slots;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;
  bool full = false;
};

}  // namespace ember
