// Holds the three curtains, which outlive scene loads. To grey out a button, see Button::SetUsable and Node::grey.
#pragma once

#include "core/load_main_menu.h"
#include "core/load_ui_view.h"
#include "core/scene_singleton.h"

namespace ember {

class LoadBattle;

class GlobalGUI final : public SceneSingleton<GlobalGUI> {
 public:
  Ref<LoadBattle> loadBattle;
  Ref<LoadMainMenu> loadMainMenu;
  Ref<LoadUIView> loadUIView;

  void Bind(Binder& fields) override;
};

}  // namespace ember
