/*
 * Stops the fight when the defeat popup appears, and shows an advert on leaving unless the guide
 * led the player away.
 */
#include "modes/legacy/popup_lose_3vs3.h"

#include <utility>

#include "battle/in_game_manager.h"
#include "services/ads_manager.h"

namespace ember {

void PopupLose3vs3::Show() {
  DefeatPopup::Show();
  if (InGameManager* battle = InGameManager::Existing()) battle->isFighting = false;
}

void PopupLose3vs3::OnUpgrade() {
  // Noted before the base handler runs, so that a Leave made from there finds it.
  guided = IsGuiding();
  DefeatPopup::OnUpgrade();
}

void PopupLose3vs3::Leave(ViewIndex view, std::shared_ptr<const ViewParams> params) {
  // The exchange also clears the flag, so it spares one departure only.
  if (!std::exchange(guided, false)) AdsManager::Instance().ShowIS("PopupLose3vs3");
  DefeatPopup::Leave(view, std::move(params));
}

}  // namespace ember
