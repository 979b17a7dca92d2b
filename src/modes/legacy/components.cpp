/*
 * Registers the older mode screens, and the list items they use, under names spelled like their
 * classes.
 */
#include "modes/legacy/components.h"

#include "engine/scene/registry.h"
#include "modes/legacy/arcade_view.h"
#include "modes/legacy/level_item.h"
#include "modes/legacy/popup_lose_3vs3.h"
#include "modes/legacy/reward_view.h"
#include "modes/legacy/select_3vs3_view.h"
#include "modes/legacy/select_mode_view.h"
#include "modes/legacy/story_mode_view.h"
#include "modes/legacy/unlock_fighter_view.h"
#include "modes/legacy/versus_view.h"

namespace ember {

// HeroPick and DifficultyPicker are absent because they are plain members, bound by the view that
// owns them, and not components. MapScroll has no header of its own and comes with level_item.h.
void RegisterLegacyComponents(ComponentRegistry& registry) {
  registry.Add<SelectModeView>("SelectModeView");
  registry.Add<ArcadeView>("ArcadeView");
  registry.Add<VersusView>("VersusView");
  registry.Add<UnlockFighterView>("UnlockFighterView");
  registry.Add<StoryModeView>("StoryModeView");
  registry.Add<LevelItem>("LevelItem");
  registry.Add<MapScroll>("MapScroll");
  registry.Add<RewardView>("RewardView");
  registry.Add<PopupLose3vs3>("PopupLose3vs3");
  registry.Add<Select3vs3View>("Select3vs3View");
  registry.Add<Map3vs3ScrollItem>("Map3vs3ScrollItem");
}

}  // namespace ember
