// Outlined text in its node's rectangle. It shrinks to fit before it clips, and understands <color=gold>…</color>.
// A text with a key follows the language by itself. Attributes: docs/templates.md.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/graphic.h"
#include "engine/text/localization.h"

namespace ember {

class Text final : public Graphic {
 public:
  const std::string& GetText() const { return text; }
  // Both end the binding to a key.
  void SetText(std::string_view value);
  void SetText(int value);

  void SetKey(std::string_view key);  // Keeps the template's case style.
  void Localize();                    // Fills the text from its key, if it has one.

  void Bind(Binder& fields) override;
  void Draw(Painter& painter) const override;

 private:
  std::string text;
  LocalizeLabel label;
};

}  // namespace ember
