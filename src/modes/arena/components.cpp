/*
 * Registers the arena's five component types, each under its own class name, so the registry can
 * find them by that string; a new component of the arena needs its line here.
 */
#include "modes/arena/components.h"

#include "engine/scene/registry.h"
#include "modes/arena/arena_view.h"
#include "modes/arena/booster_dialog_3vs3.h"
#include "modes/arena/popup_win_3vs3.h"
#include "modes/arena/select_hero_item.h"
#include "modes/arena/trio_figures.h"

namespace ember {

void RegisterArenaComponents(ComponentRegistry& registry) {
  registry.Add<ArenaView>("ArenaView");
  registry.Add<BoosterDialog3vs3>("BoosterDialog3vs3");
  registry.Add<PopupWin3vs3>("PopupWin3vs3");
  registry.Add<SelectHeroItem>("SelectHeroItem");
  registry.Add<TrioFigures>("TrioFigures");
}

}  // namespace ember
