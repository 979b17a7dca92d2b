// Outlined text in its node's rectangle. It shrinks to fit before it clips, and understands <color=gold>…</color>.
// A text with a key follows the language by itself. It is laid out only when it is drawn or measured.
// Attributes: docs/templates.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"

namespace ember {

class Text final : public Graphic {
 public:
  Text();

  TextStyle style;
  Color outlineColor;
  // Units at the full font size. Left open, they are in proportion to it.
  std::optional<float> outline, shadow;

  const std::string& GetText() const { return text; }
  // Both end the binding to a key.
  void SetText(std::string_view value);
  void SetText(int value);

  void SetKey(std::string_view key);  // Keeps the template's case style.
  void Localize();                    // Fills the text from its key, if it has one.

  float FittedFontSize() const { return Layout().Em().y; }
  bool Overflows() const { return Layout().Overflows(); }  // Too large for its rectangle even at minFontSize.
  std::u32string MissingCharacters() const;
  Rect DrawnBounds() const;    // In the node's space, with outline and shadow.
  Vec2 PreferredSize() const;  // At the full font size; a wrapping text keeps to its node's width.

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  void Show(std::string_view value);
  const TextLayout& Layout() const;
  float OutlineInEms() const;
  float ShadowInEms() const;

  std::string text;
  LocalizeLabel label;

  // The layout, and what it was made for.
  mutable TextLayout layout;
  mutable TextStyle laidOutStyle;
  mutable std::optional<Rect> laidOutBox;
};

}  // namespace ember
