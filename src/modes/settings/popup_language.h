// The language picker, which the dialog manager holds above its stack. A choice applies at once and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "ui/special_popups.h"

namespace ember {

class PopupLanguage final : public LanguagePopupBase {
 public:
  void Show(Action callback) override;  // `callback` runs when it closes.
  void Hide() override;

  void Bind(Binder& fields) override;

 private:
  void OnDeactivate() override;

  void OnSelectLang(int id);

  std::vector<std::string> bgSelectCountry;  // A row's sprite: unselected, and selected.
  std::vector<Ref<Image>> bgSelect;
  std::vector<Ref<Node>> ticks;
  Action _callback;
};

}  // namespace ember
