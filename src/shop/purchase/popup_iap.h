// The store: four tabs, each a component on its own panel, with a note on those that have something free.
#pragma once

#include <vector>

#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "ui/base_dialog.h"
#include "ui/params/store_params.h"

namespace ember {

class PopupIAP final : public BaseDialog {
 public:
  using Panel = PopupIapParams::TypePopup;

  static PopupIAP& Around(const Component& tab) { return *tab.GetNode().GetInParents<PopupIAP>(); }

  void GoToPanel(Panel panel);

  void Setup(const DialogParams& params) override;
  void WalkIn() override;
  void WalkOut() override;

  void Bind(Binder& fields) override;

 private:
  void FitScreen();
  void ShowPanel(Panel panel);
  void ShowCoin();

  Ref<Node> tfButtonBack, tfTab, tfContent, rectTitle, objX2;
  Ref<Node> objGemsNote, objCoinsNote, objChestNote;
  Ref<Text> txtTitle;
  Vec2 titlePlace{0};
  // By tab.
  std::vector<Ref<Toggle>> toggles;
  std::vector<Ref<Text>> txtNameTabs;
  std::vector<Ref<Node>> panels;
  std::vector<Color> colorsNameTab;  // Selected, and not.
};

}  // namespace ember
