/*
 * Registers the popups that end a fight and the parts they use under string names equal to their
 * class names; the shared base DefeatPopup gets no entry of its own.
 */
#include "modes/results/components.h"

#include "modes/results/popup_lose.h"
#include "modes/results/popup_revive.h"
#include "modes/results/popup_win.h"
#include "modes/results/rating_dialog.h"
#include "modes/results/result_team.h"
#include "modes/results/star_bar.h"

namespace ember {

void RegisterResultComponents(ComponentRegistry& registry) {
  registry.Add<ResultTeam>("ResultTeam");
  registry.Add<StarBar>("StarBar");
  registry.Add<PopupWin>("PopupWin");
  registry.Add<PopupLose>("PopupLose");
  registry.Add<PopupRevive>("PopupRevive");
  registry.Add<RatingDialog>("RatingDialog");
}

}  // namespace ember
