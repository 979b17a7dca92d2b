// Shows one of the main scene's backdrops, which are its node's children in the order of UI2D.
#pragma once

#include "core/scene_singleton.h"

namespace ember {

enum class UI2D { MENU, ARCADE, VERSUS, SHOP, SELECTMODE };

class UI2DManager final : public SceneSingleton<UI2DManager> {
 public:
  void ShowUI(UI2D ui);
  void PlayVS();  // The clip "VS" of the backdrop shown, if it has one.

 private:
  int idUI = 0;
};

}  // namespace ember
