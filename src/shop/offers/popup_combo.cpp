/*
 * It pages through the combo packs the player does not own. OnShow rebuilds the list of those
 * packs and picks a starting position, ShowPage shows that page, and the arrows move along the
 * list. Positions count within listIDPack while pages are indexed by pack, so each step goes
 * through the list to find its page. A purchase reported by a page rebuilds the list.
 */
#include "shop/offers/popup_combo.h"

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/weighted_draw.h"
#include "data/combo_packs.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"
#include "ui/params/store_params.h"
#include "ui/this_platform.h"

namespace ember {
namespace {

constexpr int kLastOfFirstDays = 2;
constexpr Vec2 kTabletPrev{-436, -22}, kTabletNext{441, -22};

// In the first days a player who still fights as the first hero is shown the starter pack every other time.
bool FavoursStarterPack() {
  // The random number is drawn only after the day and ownership tests pass, and about half of the
  // draws exceed 0.5.
  return DataManager::I().saveData.playedDay <= kLastOfFirstDays && !OwnsComboPack(kStarterPack) &&
         Random::Rules().Value() > 0.5f && GameManager::I().player == 0;
}

}  // namespace

void PopupCombo::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Children("page", popups, kComboPackCount);
  fields.Children("dot", dots, kComboPackCount);
  fields.Children("dotLight", dotLights, kComboPackCount);
  fields.Child("objPrev", objPrev);
  fields.Child("objNext", objNext);
  fields.Required("prevAt", prevAt);
  fields.Required("nextAt", nextAt);
  fields.Handler("OnPrev", [this] { Turn(-1); });
  fields.Handler("OnNext", [this] { Turn(1); });
  // The page needs this pointer to tell the carousel that its pack was handed out.
  for (PopupPackCombo* page : popups) page->popupCombo = this;
}

void PopupCombo::Setup(const DialogParams& params) {
  const auto* request = params.Find<PopupComboParams>();
  // Below zero means that no pack was asked for.
  idPack = request ? request->id : -1;
  LowerOfferCounter("counter.combopack", 1, 30);
  objPrev->position = ThisPlatform::IsTablet() ? kTabletPrev : prevAt;
  objNext->position = ThisPlatform::IsTablet() ? kTabletNext : nextAt;
  OnShow();
}

void PopupCombo::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void PopupCombo::OnPurchased() {
  // A purchase reported after the carousel has closed must not rebuild it.
  if (isShow) OnShow();
}

void PopupCombo::OnShow() {  // NOLINT(bugprone-virtual-near-miss)
  listIDPack.clear();
  for (int pack = 0; pack < kComboPackCount; ++pack)
    if (!OwnsComboPack(pack)) listIDPack.push_back(pack);
  // The steps below need at least one pack, so with none left the carousel closes.
  if (listIDPack.empty()) return OnBack();

  // Later choices override earlier ones: an even draw, then the starter pack, then the pack that
  // was asked for.
  int position = Random::Rules().Range(0, static_cast<int>(listIDPack.size()));
  if (FavoursStarterPack()) position = PositionOf(kStarterPack);
  if (idPack >= 0) position = PositionOf(idPack);
  ShowPage(position);
}

// The last position for a pack that is not on offer.
int PopupCombo::PositionOf(int pack) const {
  // The search leaves out the last element, so a miss ends on its index. In {2, 5, 7}, pack 5
  // gives 1, while 7 and the unlisted 4 both give 2.
  return static_cast<int>(std::find(listIDPack.begin(), listIDPack.end() - 1, pack) - listIDPack.begin());
}

void PopupCombo::Turn(int step) {
  PlayClick();
  ShowPage(std::clamp(idFlag + step, 0, static_cast<int>(listIDPack.size()) - 1));
}

void PopupCombo::ShowPage(int position) {
  idFlag = position;
  const int idCurrent = listIDPack[idFlag];
  for (int pack = 0; pack < kComboPackCount; ++pack)
    if (pack != idCurrent) popups[pack]->OnHide();
  popups[idCurrent]->OnShow();
  OnCheckButton();
}

void PopupCombo::OnCheckButton() {
  const int count = static_cast<int>(listIDPack.size());
  objPrev->SetActive(idFlag > 0);
  objNext->SetActive(idFlag < count - 1);
  for (int position = 0; position < kComboPackCount; ++position) {
    // Only positions in the list get a dot, and a single pack needs none.
    dots[position]->SetActive(count > 1 && position < count);
    dotLights[position]->SetActive(position == idFlag);
  }
}

int PopupCombo::RandomPack(std::span<const int> listID) {
  std::array weights{12, 9, 10, 10, 3, 3, 3, 3, 24, 26};
  const auto counted = listID.first(listID.empty() ? 0 : listID.size() - 1);
  // Packs that are not counted lose their weight. The loop stops before pack 9, so its 26 stays
  // and the total is never zero. For {0, 2, 9} the weights left are 12, 10 and 26, unless the
  // starter pack is favoured below.
  for (int pack = 0; pack + 1 < static_cast<int>(weights.size()); ++pack)
    if (std::find(counted.begin(), counted.end(), pack) == counted.end()) weights[pack] = 0;
  if (FavoursStarterPack()) weights[kStarterPack] = 30;
  return WeightedDraw(weights);
}

}  // namespace ember
