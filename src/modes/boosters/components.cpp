/*
 * Makes the two concrete booster dialogs known to the registry by name; their shared base is
 * abstract and is not registered.
 */
#include "modes/boosters/components.h"

#include "engine/scene/registry.h"
#include "modes/boosters/booster_dialog.h"
#include "modes/boosters/buy_booster_dialog.h"

namespace ember {

void RegisterBoosterComponents(ComponentRegistry& registry) {
  registry.Add<BoosterDialog>("BoosterDialog");
  registry.Add<BuyBoosterDialog>("BuyBoosterDialog");
}

}  // namespace ember
