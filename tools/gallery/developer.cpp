// The developer tools of a run with --developer.
#include "gallery/gallery.h"

using namespace ember;

GALLERY(Developer) {
  game.host.options.developer = true;
  game.BootToBareMenu();
  game.Press(platform::Key::F1);
  game.SnapAfter(0.5f, "1-panel");
  game.Tap("DeveloperAction", 4);  // Leaks, after the four options.
  game.Press(platform::Key::F1);
  game.SnapAfter(1.5f, "2-leaks");
  game.Tap("Pick", 1);
  game.SnapAfter(1.2f, "3-leaks-of-a-type");
}
