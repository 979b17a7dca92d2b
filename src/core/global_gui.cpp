/*
 * Ties the three curtain references to the scene's children of the same names.
 */
#include "core/global_gui.h"

#include "battle/load_battle.h"
#include "engine/scene/binder.h"

namespace ember {

void GlobalGUI::Bind(Binder& fields) {
  fields.Child("loadBattle", loadBattle);
  fields.Child("loadMainMenu", loadMainMenu);
  fields.Child("loadUIView", loadUIView);
}

}  // namespace ember
