/*
 * Hands the engine what makes it this game: a function that fills its component registry, and the
 * list of scenes. DescribeGame passes RegisterGameComponents on without calling it, so nothing is
 * registered until the engine runs it with a registry. That one callback fans out to a register
 * function for each feature folder.
 */
#include "app/component_types.h"

#include "battle/components.h"
#include "core/components.h"
#include "engine/scene/registry.h"
#include "engine/skeleton/portraits.h"
#include "fight/components.h"
#include "modes/arena/components.h"
#include "modes/boosters/components.h"
#include "modes/campaign/components.h"
#include "modes/legacy/components.h"
#include "modes/menu/components.h"
#include "modes/results/components.h"
#include "modes/settings/components.h"
#include "modes/tournament/components.h"
#include "modes/wheel/components.h"
#include "services/components.h"
#include "shop/convert/components.h"
#include "shop/daily/components.h"
#include "shop/heroes/components.h"
#include "shop/luck/components.h"
#include "shop/missions/components.h"
#include "shop/offers/components.h"
#include "shop/purchase/components.h"
#include "shop/rewards/components.h"
#include "shop/talents/components.h"
#include "ui/components.h"

namespace ember {
namespace {

// Each feature folder lists its own types in its components.cpp.
void RegisterGameComponents(ComponentRegistry& registry) {
  // The portraits are set up in the same callback, ahead of the component types.
  AddPortraits("portraits/", "fighters/fighter");

  // In the order of the source folders.
  RegisterCoreComponents(registry);
  // A type becomes known to the registry through its folder's call, so a new folder needs its
  // include above and its own line in this list.
  RegisterServiceComponents(registry);
  RegisterUiComponents(registry);
  RegisterMenuComponents(registry);
  RegisterCampaignComponents(registry);
  RegisterBoosterComponents(registry);
  RegisterFightComponents(registry);
  RegisterBattleComponents(registry);
  RegisterResultComponents(registry);
  RegisterTournamentComponents(registry);
  RegisterArenaComponents(registry);
  RegisterWheelComponents(registry);
  RegisterLegacyComponents(registry);
  RegisterSettingComponents(registry);
  RegisterLuckComponents(registry);
  RegisterDailyComponents(registry);
  RegisterMissionComponents(registry);
  RegisterHeroComponents(registry);
  RegisterPurchaseComponents(registry);
  RegisterOfferComponents(registry);
  RegisterRewardComponents(registry);
  RegisterConvertComponents(registry);
  RegisterTalentComponents(registry);
}

}  // namespace

Engine::Game DescribeGame() {
  // GameLoop opens the first scene by number, with LoadNow(0), so the order of this list counts.
  // Putting a scene in front of the others would shift their numbers.
  return {RegisterGameComponents,
          {"scenes/Boot", "scenes/Empty", "scenes/Main", "scenes/Battle", "scenes/Tutorial", "scenes/Battle3vs3"}};
}

}  // namespace ember
