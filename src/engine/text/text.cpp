/*
 * Shows a string, given directly or through a key, with an outline and a shadow. Setters only
 * store the string and mark the layout as stale; Layout rebuilds it when a measurement or Draw
 * asks. The other methods read the layout member directly, but only after a call to Layout in the
 * same method has brought it up to date. Outline and shadow are kept in ems, so they shrink with
 * the letters.
 */
#include "engine/text/text.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/painter.h"
#include "engine/scene/binder.h"
#include "engine/text/distance_field.h"

namespace ember {
namespace {

constexpr Color kPaper{1, 244 / 255.f, 220 / 255.f}, kInk{27 / 255.f, 18 / 255.f, 51 / 255.f};
constexpr float kUsualOutline = 0.125f, kUsualShadow = 0.05f;  // Ems.

}  // namespace

Text::Text() : outlineColor(kInk) { tint = kPaper; }

void Text::Bind(Binder& fields) {
  Graphic::Bind(fields);
  fields.Choice("font", style.face, "black bold");
  fields.Value("fontSize", style.fontSize);
  fields.Value("minFontSize", style.minFontSize);
  fields.Value("lineHeight", style.lineHeight);
  fields.Choice("align", style.align, "left centre right");
  fields.Choice("valign", style.valign, "top middle bottom");
  fields.Value("wrap", style.wrap);
  fields.Value("outlineColor", outlineColor);
  // Read into a local so that an absent field leaves the optional empty: a written 0 means no
  // outline, an absent one the usual outline.
  if (float width = 0; fields.Value("outline", width)) outline = width;
  if (float drop = 0; fields.Value("shadow", drop)) shadow = drop;
  // Both outline and shadow are divided by the font size.
  if (style.fontSize <= 0 || style.minFontSize <= 0) fields.Fail("a font size must be above zero");

  fields.Choice("case", label.typeText, "abc ABC Abc AbcAbc");
  // Capitals are also a matter of the layout, so they hold for plain text as well; the other case
  // styles act only on text from a key.
  style.capitals = label.typeText == LocalizeLabel::TypeText::ABC;
  fields.Value("text", text);
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
  if (std::string key; fields.Value("key", key) && !key.empty()) {
    if (!Localization::I().Has(key)) fields.Fail(fmt::format("no text has the key '{}'", key));
    SetKey(key);
  }
}

void Text::SetText(std::string_view value) {
  label.key.clear();
  Show(value);
}

// The temporary lives until the call returns, so its characters can be passed as a view.
void Text::SetText(int value) { SetText(fmt::format_int(value).c_str()); }

void Text::SetKey(std::string_view key) {
  label.key = key;
  // SetText does not end this subscription; the empty key makes Localize do nothing.
  Localization::I().onLanguageChanged.Subscribe(this, [this] { Localize(); });
  Localize();
}

void Text::Localize() {
  if (!label.key.empty()) Show(label.Resolve());
}

void Text::Show(std::string_view value) {
  if (value == text) return;
  text = value;
  // Layout compares box and style but not the text, so a new text has to drop the box.
  laidOutBox.reset();
}

const TextLayout& Text::Layout() const {
  const Rect box = GetNode().LocalRect();
  // An empty laidOutBox differs from every box. The style is public and may change at any time,
  // hence the comparison.
  if (laidOutBox != box || laidOutStyle != style) {
    layout.Set(text, style, box);
    laidOutBox = box;
    laidOutStyle = style;
  }
  return layout;
}

float Text::OutlineInEms() const {
  // An outline of 4 at font size 32 is 0.125 em, and is drawn 3 units wide if the text shrinks to
  // 24.
  return outline ? std::clamp(*outline / style.fontSize, 0.f, DistanceField::kMaxSwell) : kUsualOutline;
}

float Text::ShadowInEms() const {
  if (shadow) return *shadow / style.fontSize;
  return OutlineInEms() > 0 ? kUsualShadow : 0;
}

std::u32string Text::MissingCharacters() const {
  std::u32string missing;
  for (const TextLayout::Letter& letter : Layout().Letters())
    if (letter.glyph == 0) missing += letter.character;
  return missing;
}

Rect Text::DrawnBounds() const {
  const Rect& bounds = Layout().Bounds();
  const Vec2 margin = layout.Em() * OutlineInEms();
  // The shadow falls downwards, so only the lower edge moves further. With an em of 32 and the
  // usual values the margin is 4, and 5.6 below.
  return {bounds.min - margin - Vec2{0, ShadowInEms() * layout.Em().y}, bounds.max + margin};
}

Vec2 Text::PreferredSize() const {
  if (Layout().Em() == Vec2{style.fontSize}) return layout.Bounds().Size();
  TextStyle unshrunk = style;
  // With both sizes equal nothing can shrink, and a height of 0 sets no limit.
  unshrunk.minFontSize = style.fontSize;
  TextLayout loose;
  loose.Set(text, unshrunk, {Vec2{0}, {style.wrap ? GetNode().Size().x : 0, 0}});
  return loose.Bounds().Size();
}

void Text::Draw(Painter& painter) const {
  if (text.empty() || tint.a <= 0) return;
  const Vec2 em = Layout().Em();
  if (!painter.Shows({layout.Bounds().min - em, layout.Bounds().max + em})) return;

  const Font* font = &Font::Of(style.face);
  const auto drawAll = [&](float drop, float swell, const auto& colorOf) {
    for (const TextLayout::Letter& letter : layout.Letters()) {
      if (letter.IsBlank()) continue;
      painter.DrawGlyph({font, letter.glyph, letter.pen - Vec2{0, drop * em.y}, em, colorOf(letter), swell}, additive);
    }
  };
  // The tint's alpha counts twice, so ink fades ahead of the letters: at 0.5 a quarter of it is
  // left, and less shows through them.
  const auto ink = [&](const TextLayout::Letter&) { return outlineColor.WithAlpha(outlineColor.a * tint.a * tint.a); };
  const auto paint = [&](const TextLayout::Letter& letter) {
    return letter.color ? letter.color->WithAlpha(letter.color->a * tint.a) : tint;
  };
  // Each pass covers the whole text, so that no letter's outline lies over its neighbour's face.
  if (ShadowInEms() != 0) drawAll(ShadowInEms(), OutlineInEms(), ink);
  if (OutlineInEms() > 0) drawAll(0, OutlineInEms(), ink);
  drawAll(0, 0, paint);
}

}  // namespace ember
