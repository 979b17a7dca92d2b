#include <string>

#include "engine/base/screen.h"
#include "engine/ui/clip_animation.h"
#include "gallery/gallery.h"

namespace ember {

GALLERY(Kit) {
  game.LaunchWithoutScene();
  // The showcase is laid out on a 16:9 canvas; a narrower screen sees all of it, smaller.
  Node& showcase = game.Show("kit/Showcase");
  const Vec2 canvas = Screen::CanvasSize();
  if (const float width = 720.0f * 16 / 9; canvas.x < width) {
    showcase.anchorMin = showcase.anchorMax = Vec2{0.5f};
    showcase.size = {width, canvas.y};
    showcase.SetScale(canvas.x / width);
  }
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
