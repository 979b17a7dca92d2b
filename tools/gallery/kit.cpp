#include <string>

#include "engine/ui/clip_animation.h"
#include "gallery/gallery.h"

namespace ember {

GALLERY(Kit) {
  game.LaunchWithoutScene();
  game.Show("kit/Showcase");
  game.Wait(1);
  game.Snap();
}

GALLERY(Backdrops) {
  game.LaunchWithoutScene();
  for (const std::string name : {"Boot", "Menu", "Arcade", "Versus", "Shop", "SelectMode"}) {
    Node& backdrop = game.Show("backdrops/" + name);
    game.Wait(1);
    game.Snap(name);
    if (auto* clips = backdrop.Get<ClipAnimation>()) {
      clips->Play("VS");
      game.Wait(1);
      game.Snap(name + "-clash");
    }
    backdrop.SetActive(false);
  }
}

}  // namespace ember
