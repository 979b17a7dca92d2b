/*
 * Enters the roulette popup and its medallion in the given registry under their class names.
 */
#include "shop/talents/components.h"

#include "shop/talents/popup_talent.h"
#include "shop/talents/talent_node.h"

namespace ember {

void RegisterTalentComponents(ComponentRegistry& registry) {
  registry.Add<PopupTalent>("PopupTalent");
  registry.Add<TalentNode>("TalentNode");
}

}  // namespace ember
