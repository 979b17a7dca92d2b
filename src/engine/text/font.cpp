/*
 * Reads typefaces through stb_truetype and converts their units to ems. Of creates a face when it
 * is first asked for, and the constructor checks the file and measures the capitals. GlyphOf
 * yields the index that the other measures take. Outline flattens curves, so that its users deal
 * with straight edges alone.
 */
#include "engine/text/font.h"

#include <array>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/run.h"
#include "engine/resources/resources.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>

namespace ember {
namespace {

// The order must match the enum, whose value is the index here.
constexpr std::array<const char*, 2> kFiles{"fonts/black.otf", "fonts/bold.otf"};  // By Face.
// More edges follow a curve more closely, but each one costs the distance field another pass over
// part of its grid.
constexpr int kEdgesPerCurve = 8;

struct LoadedFonts {
  std::array<std::optional<Font>, kFiles.size()> byFace;
};

// A point on a cubic curve by repeated interpolation. Heights of 0, 1, 1 and 0 give 0.75 at t =
// 0.5.
Vec2 OnCurve(Vec2 from, Vec2 first, Vec2 second, Vec2 to, float t) {
  const Vec2 middle = Lerp(first, second, t);
  return Lerp(Lerp(Lerp(from, first, t), middle, t), Lerp(middle, Lerp(second, to, t), t), t);
}

}  // namespace

const Font& Font::Of(Face face) {
  const auto index = static_cast<std::size_t>(face);
  std::optional<Font>& font = RunState<LoadedFonts>().byFace[index];
  // If reading or parsing throws, the slot stays empty and the next call tries again.
  if (!font) font.emplace(face, Resources::I().ReadFile(kFiles[index]));
  return *font;
}

// The info keeps pointing into the bytes of `file`, so these must stay unchanged and in place as
// long as the font lives.
Font::Font(Face face, std::string bytes)
    : face(face), file(std::move(bytes)), info(std::make_unique<stbtt_fontinfo>()) {
  constexpr std::size_t kHeaderBytes = 12;
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  // stb_truetype is given no length, so the size of the header is checked first. An offset other
  // than 0 means a font collection or an unknown format, and both are refused.
  if (file.size() < kHeaderBytes || stbtt_GetFontOffsetForIndex(data, 0) != 0 || !stbtt_InitFont(info.get(), data, 0))
    throw ContentError(fmt::format("{}: not a font", kFiles[static_cast<std::size_t>(face)]));
  emsPerUnit = stbtt_ScaleForMappingEmToPixels(info.get(), 1);
  // Outline needs emsPerUnit, so the scale is set first.
  for (const Edge& edge : Outline(GlyphOf('H'))) capHeight = std::max(capHeight, edge.to.y);
}

// Defined here because the unique_ptr needs the complete stbtt_fontinfo to delete it, and the
// header only declares it.
Font::~Font() = default;

int Font::GlyphOf(char32_t character) const { return stbtt_FindGlyphIndex(info.get(), static_cast<int>(character)); }

float Font::Advance(int glyph) const {
  int advance = 0;
  stbtt_GetGlyphHMetrics(info.get(), glyph, &advance, nullptr);
  return static_cast<float>(advance) * emsPerUnit;
}

float Font::Kerning(int left, int right) const {
  return static_cast<float>(stbtt_GetGlyphKernAdvance(info.get(), left, right)) * emsPerUnit;
}

// A move step adds no edge and only sets the pen. A glyph without ink, such as a space, gives an
// empty list.
std::vector<Font::Edge> Font::Outline(int glyph) const {
  stbtt_vertex* shape = nullptr;
  const auto count = static_cast<std::size_t>(stbtt_GetGlyphShape(info.get(), glyph, &shape));
  std::vector<Edge> edges;
  Vec2 pen{0};
  for (const stbtt_vertex& step : std::span(shape, count)) {
    const Vec2 from = pen, to = Vec2(step.x, step.y) * emsPerUnit;
    if (step.type == STBTT_vline) edges.push_back({from, to});
    if (step.type == STBTT_vcurve || step.type == STBTT_vcubic) {
      const Vec2 control = Vec2(step.cx, step.cy) * emsPerUnit;
      const bool cubic = step.type == STBTT_vcubic;
      // A quadratic curve is raised to a cubic, so one formula serves both. With ends at 0 and 6
      // and a control at 3, the two controls become 2 and 4.
      const Vec2 first = cubic ? control : Lerp(from, control, 2.f / 3);
      const Vec2 second = cubic ? Vec2(step.cx1, step.cy1) * emsPerUnit : Lerp(to, control, 2.f / 3);
      for (int i = 1; i <= kEdgesPerCurve; ++i) {
        // The last point is `to` itself, not a computed one, so rounding leaves no gap in the
        // contour, which the winding count needs closed.
        const Vec2 next =
            i == kEdgesPerCurve ? to : OnCurve(from, first, second, to, static_cast<float>(i) / kEdgesPerCurve);
        edges.push_back({std::exchange(pen, next), next});
      }
    }
    pen = to;
  }
  stbtt_FreeShape(info.get(), shape);
  return edges;
}

}  // namespace ember
