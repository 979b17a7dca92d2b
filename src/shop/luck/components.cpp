/*
 * Ties each component class of this folder to the name it is looked up by; a new component here
 * needs its own line, and a changed name has to change wherever it is used.
 */
#include "shop/luck/components.h"

#include "shop/luck/lucky_card.h"
#include "shop/luck/popup_blueprint.h"
#include "shop/luck/popup_free_spin.h"
#include "shop/luck/popup_life.h"
#include "shop/luck/popup_lucky_card.h"
#include "shop/luck/prize_wheel.h"

namespace ember {

void RegisterLuckComponents(ComponentRegistry& registry) {
  registry.Add<PrizeWheel>("PrizeWheel");
  registry.Add<PopupFreeSpin>("PopupFreeSpin");
  registry.Add<LuckyCard>("LuckyCard");
  registry.Add<PopupLuckyCard>("PopupLuckyCard");
  registry.Add<PopupBlueprint>("PopupBlueprint");
  registry.Add<PopupLife>("PopupLife");
}

}  // namespace ember
