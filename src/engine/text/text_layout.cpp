/*
 * Turns a string into positioned glyphs. Set repairs and reads the text into letters, searches for
 * a font size at which the broken lines fit, and has Place give the letters their pens. Letters
 * are measured in ems, so trying another size only means breaking the lines again. Each FitsAt
 * call overwrites the lines, so the last call before Place must be the one for the chosen size.
 */
#include "engine/text/text_layout.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/base/log.h"
#include "engine/resources/parse.h"
#include "engine/text/text_case.h"

namespace ember {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kNarrowest = 0.6f;
// Units by which a text may exceed its room, so that rounding does not reject an exact fit.
constexpr float kSlack = 0.01f;
// Each step halves the range: between 20 and 28 the result is within 8 / 128 = 0.0625 units.
constexpr int kFittingSteps = 7;

constexpr std::string_view kOpenTag = "<color=", kCloseTag = "</color>";
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー〜～…）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ々％,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【(+";

bool IsJapanese(char32_t character) { return character >= U'\u3000'; }
bool IsKatakana(char32_t character) { return character >= U'ァ' && character <= U'ー' && character != U'・'; }

bool IsLatinLetter(char32_t character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= U'\u00c0' && character <= U'\u024f' && character != U'\u00d7' && character != U'\u00f7') ||
         (character >= U'\u1e00' && character <= U'\u1eff');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // A break comes only after the last of several spaces, so no wrapped line begins with one.
  if (after == ' ') return false;
  if (before == ' ') return true;
  if (before == '-') return IsLatinLetter(after);  // "Quarter-|final", but not "-|10%".
  if (kNeverFirst.find(after) != std::u32string_view::npos || kNeverLast.find(before) != std::u32string_view::npos)
    return false;
  // Keeps a katakana word whole. The middle dot is not counted as katakana, so a line may end
  // after it.
  if (IsKatakana(before) && IsKatakana(after)) return false;
  return IsJapanese(before) || IsJapanese(after);
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  const Font& font = Font::Of(style.face);
  std::string changed;
  // Must come first: ToUpper throws on invalid UTF-8, and ReadLetters decodes unchecked. The
  // string named changed owns what the view then points to.
  if (!utf8::is_valid(text.begin(), text.end())) text = changed = utf8::replace_invalid(std::string(text));
  if (style.capitals) text = changed = ToUpper(text);
  ReadLetters(text, font);

  const Vec2 room{box.Size().x > 0 ? box.Size().x : kNoLimit, box.Size().y > 0 ? box.Size().y : kNoLimit};
  float size = style.fontSize;
  overflows = false;
  if (!FitsAt(size, style, room)) {
    float tooLarge = size;
    // The min keeps a minimum above the font size from enlarging the text.
    size = std::min(style.minFontSize, style.fontSize);
    overflows = !FitsAt(size, style, room);
    // Bisection: size always fits and tooLarge never does. From 20 and 28 the first try is 24.
    for (int step = 0; step < kFittingSteps && !overflows; ++step) {
      const float middle = (size + tooLarge) / 2;
      (FitsAt(middle, style, room) ? size : tooLarge) = middle;
    }
    // The last try may have been a size that was too large, so the lines are broken again for the
    // chosen one.
    FitsAt(size, style, room);
  }

  em = Vec2{size};
  if (overflows) {
    // Narrower letters are wider room.
    for (int percent = 100; percent >= static_cast<int>(kNarrowest * 100); percent -= 2) {
      const float narrowing = static_cast<float>(percent) / 100;
      em.x = size * narrowing;
      // At 0.8 a room of 100 holds 125 units of normal letters. The height is at least one em, so
      // a box lower than a single line does not narrow it. The text still counts as overflowing
      // when this succeeds.
      if (FitsAt(size, style, {room.x / narrowing, std::max(room.y, size)})) break;
    }
  }
  Place(style, box, font.CapHeight());
}

void TextLayout::ReadLetters(std::string_view text, const Font& font) {
  letters.clear();
  openColors.clear();
  for (auto at = text.begin(); at != text.end();) {
    if (const std::size_t tagLength = ReadTag(text.substr(at - text.begin()))) {
      at += tagLength;
      continue;
    }
    Letter letter{utf8::unchecked::next(at)};
    // Blanks borrow the glyph of the space, so a line break is not taken for a missing character.
    letter.glyph = font.GlyphOf(letter.IsBlank() ? ' ' : letter.character);
    letter.advance = letter.character == U'\u3000' ? 1 : font.Advance(letter.glyph);
    // Tags add no letters, so kerning works across them.
    if (!letters.empty()) letter.kerning = font.Kerning(letters.back().glyph, letter.glyph);
    if (!openColors.empty()) letter.color = openColors.back();
    letters.push_back(letter);
  }
}

// Returns the length of the tag that `text` starts with, or 0.
std::size_t TextLayout::ReadTag(std::string_view text) {
  if (text.starts_with(kCloseTag)) {
    if (!openColors.empty()) openColors.pop_back();
    return kCloseTag.size();
  }
  const std::size_t end = text.starts_with(kOpenTag) ? text.find('>') : std::string_view::npos;
  if (end == std::string_view::npos) return 0;
  // Added before the colour is parsed, so that the closing tag removes its own entry even if the
  // colour is unreadable. Letters inside such a tag have no colour of their own.
  openColors.emplace_back();
  Guarded([&] {
    Color color;
    Parse(text.substr(kOpenTag.size(), end - kOpenTag.size()), color);
    openColors.back() = color;
  });
  return end + 1;
}

// Returns false if a word had to be split.
bool TextLayout::BreakLines(float widthInEms) {
  lines.clear();
  bool wordsWhole = true;
  // Running up to and including the size gives an empty text one line, and a text that ends in a
  // line break an empty last one. So there is always a line.
  for (std::size_t next = 0; next <= letters.size();) {
    const std::size_t begin = next;
    Line line{begin, begin}, atLastBreak = line;
    std::size_t lastBreak = begin;
    float width = 0;
    for (;; ++next) {
      if (next == letters.size() || letters[next].character == '\n') {
        ++next;
        break;
      }
      const Letter& letter = letters[next];
      if (next > begin && MayBreakBetween(letters[next - 1].character, letter.character)) {
        atLastBreak = line;
        lastBreak = next;
      }
      width += letter.advance + (next > begin ? letter.kerning : 0);
      // A space widens what follows but does not move the line's end, so trailing spaces neither
      // overflow nor count in the width.
      if (letter.character == ' ') continue;
      // A line takes at least one letter however narrow the room, or the loop would not advance.
      if (width > widthInEms && line.end > begin) {
        if (atLastBreak.end > begin) {
          // With advances of 0.5 and a width of 2, "ab cd" exceeds it at d with 2.5; the line goes
          // back to "ab", 1 wide, and the next begins at c.
          line = atLastBreak;
          next = lastBreak;
        } else {
          wordsWhole = false;
        }
        break;
      }
      line.end = next + 1;
      line.width = width;
    }
    lines.push_back(line);
  }
  return wordsWhole;
}

bool TextLayout::FitsAt(float fontSize, const TextStyle& style, Vec2 room) {
  const bool wordsWhole = BreakLines(style.wrap ? room.x / fontSize : kNoLimit);
  const Vec2 size = SizeInEms(style) * fontSize;
  // A split word counts as not fitting, so the text shrinks before it splits words.
  return wordsWhole && size.x <= room.x + kSlack && size.y <= room.y + kSlack;
}

Vec2 TextLayout::SizeInEms(const TextStyle& style) const {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, line.width);
  // Three lines at a line height of 1.2 are 3.4 ems high.
  return {widest, 1 + static_cast<float>(lines.size() - 1) * style.lineHeight};
}

void TextLayout::Place(const TextStyle& style, const Rect& box, float capHeight) {
  // Fractions of the free space, 0 at the left and bottom, as y points up: Top gives 1.
  const Vec2 alignment{static_cast<float>(style.align) / 2, 1 - static_cast<float>(style.valign) / 2};
  const Vec2 size = SizeInEms(style) * em;
  bounds.min = box.min + (box.Size() - size) * alignment;
  bounds.max = bounds.min + size;

  // With capitals 0.7 high and an em of 20 the baseline is 17 below the top, which leaves 3 above
  // and 3 below them.
  float baseline = bounds.max.y - (1 + capHeight) / 2 * em.y;  // Capitals stand in the middle of their line.
  for (const Line& line : lines) {
    float x = bounds.min.x + (size.x - line.width * em.x) * alignment.x;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      // Skips the kerning of a line's first letter, as BreakLines does, so that the widths agree.
      if (i > line.begin) x += letters[i].kerning * em.x;
      letters[i].pen = {x, baseline};
      x += letters[i].advance * em.x;
    }
    baseline -= style.lineHeight * em.y;
  }
}

}  // namespace ember
