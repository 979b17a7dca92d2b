// Places the glyphs of a text in a box: colour tags, line breaks, wrapping, alignment, and shrinking to fit. Setting
// another text reuses the memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace ember {

struct TextStyle {
  enum class Align { Left, Centre, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  Font::Face face = Font::Face::Black;
  float fontSize = 28;      // The em, in units.
  float minFontSize = 20;   // Where even this is too large, the text overflows; its letters are narrowed to hide that.
  float lineHeight = 1.2f;  // Ems.
  Align align = Align::Centre;
  VerticalAlign valign = VerticalAlign::Middle;
  bool wrap = false;
  bool capitals = false;

  bool operator==(const TextStyle&) const = default;
};

class TextLayout {
 public:
  struct Letter {
    char32_t character = 0;
    int glyph = 0;
    std::optional<Color> color;  // From a tag.
    Vec2 pen{0};
    float advance = 0, kerning = 0;  // Ems; the kerning is with the letter before.

    bool IsBlank() const {
      return character == ' ' || character == '\n' || character == U'\u00a0' || character == U'\u3000';
    }
  };

  struct Line {
    std::size_t begin = 0, end = 0;  // Of the letters, without the spaces at which it was wrapped.
    float width = 0;                 // Ems.
  };

  // A side of the box that is zero sets no limit. A colour that cannot be read is logged.
  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  const std::vector<Letter>& Letters() const { return letters; }
  const std::vector<Line>& Lines() const { return lines; }
  Vec2 Em() const { return em; }  // The font size that was settled on, across and up.
  const Rect& Bounds() const { return bounds; }
  bool Overflows() const { return overflows; }

 private:
  void ReadLetters(std::string_view text, const Font& font);
  std::size_t ReadTag(std::string_view text);
  bool BreakLines(float widthInEms);
  bool FitsAt(float fontSize, const TextStyle& style, Vec2 room);
  Vec2 SizeInEms(const TextStyle& style) const;
  void Place(const TextStyle& style, const Rect& box, float capHeight);

  std::vector<Letter> letters;
  std::vector<Line> lines;
  std::vector<std::optional<Color>> openColors;
  Vec2 em{0};
  Rect bounds;
  bool overflows = false;
};

}  // namespace ember
