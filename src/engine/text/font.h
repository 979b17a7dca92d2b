// A typeface's measures and shapes, all in ems with y up. Loading throws a ContentError for a missing or damaged file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

struct stbtt_fontinfo;

namespace ember {

class Font {
 public:
  enum class Face { Black, Bold };

  struct Edge {
    Vec2 from, to;
  };

  // Loaded on first use and kept for the run.
  static const Font& Of(Face face);

  Font(Face face, std::string bytes);
  ~Font();

  Face GetFace() const { return face; }
  float CapHeight() const { return capHeight; }

  int GlyphOf(char32_t character) const;  // 0, an empty box, for a character that the font lacks.
  float Advance(int glyph) const;
  float Kerning(int left, int right) const;
  std::vector<Edge> Outline(int glyph) const;  // Closed contours of short straight edges.

 private:
  Face face;
  std::string file;
  std::unique_ptr<stbtt_fontinfo> info;
  float emsPerUnit = 0, capHeight = 0;
};

}  // namespace ember
