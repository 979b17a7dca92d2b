/*
 * Makes the campaign's screens and map parts known to the registry, each under its own class name.
 * The names are plain strings, so renaming a class does not change its key; the string has to be
 * edited here as well.
 */
#include "modes/campaign/components.h"

#include "engine/scene/registry.h"
#include "modes/campaign/animation_select_map.h"
#include "modes/campaign/map_scroll_item.h"
#include "modes/campaign/prepare_fight_view.h"
#include "modes/campaign/select_level_group.h"
#include "modes/campaign/select_level_node.h"
#include "modes/campaign/select_level_view.h"
#include "modes/campaign/select_map_view.h"

namespace ember {

void RegisterCampaignComponents(ComponentRegistry& registry) {
  registry.Add<AnimationSelectMap>("AnimationSelectMap");
  registry.Add<MapScrollItem>("MapScrollItem");
  registry.Add<PrepareFightView>("PrepareFightView");
  registry.Add<SelectLevelGroup>("SelectLevelGroup");
  registry.Add<SelectLevelNode>("SelectLevelNode");
  registry.Add<SelectLevelView>("SelectLevelView");
  registry.Add<SelectMapView>("SelectMapView");
}

}  // namespace ember
