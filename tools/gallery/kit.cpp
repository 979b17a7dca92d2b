#include <string>

#include "engine/ui/clip_animation.h"
#include "gallery/gallery.h"

namespace ember {

GALLERY(Kit) {
  // The showcase is laid out on a 16:9 canvas. Shrunk onto a narrower one, it would show its pieces below their sizes.
  if (game.host.screen.width * 9 < game.host.screen.height * 16) return;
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
