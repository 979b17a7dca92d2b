// The carousel of the combo packs that are not bought yet. PopupComboParams may name the one to open on.
#pragma once

#include <span>
#include <vector>

#include "shop/offers/popup_pack_combo.h"
#include "ui/base_dialog.h"

namespace ember {

class PopupCombo final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnBack() override;
  void OnPurchased();  // A page has handed its pack out.

  // A weighted draw among the packs 0 to 9. The carousel itself draws evenly.
  static int RandomPack(std::span<const int> listID);

  void Bind(Binder& fields) override;

 private:
  void OnShow();  // NOLINT(bugprone-virtual-near-miss): the carousel's build step, not a hook of the base
  int PositionOf(int pack) const;
  void Turn(int step);
  void ShowPage(int position);
  void OnCheckButton();

  std::vector<Ref<PopupPackCombo>> popups;  // By pack.
  std::vector<Ref<Node>> dots, dotLights;   // By position.
  Ref<Node> objPrev, objNext;
  Vec2 prevAt{0}, nextAt{0};
  std::vector<int> listIDPack;  // The packs on offer.
  int idFlag = 0;               // The position in that list of the one that is shown.
  int idPack = -1;              // The pack that this showing was asked for.
};

}  // namespace ember
