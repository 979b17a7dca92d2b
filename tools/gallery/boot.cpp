/*
 * Photographs a normal launch with its two curtains, then one whose ConfigAI table cannot be used.
 */
#include "core/global_gui.h"
#include "gallery/gallery.h"

using namespace ember;

GALLERY(Boot) {
  game.Launch();
  game.Wait(1.6f);
  game.Snap("loading");
  game.Until("the curtain", [] { return GlobalGUI::I().loadMainMenu->GetNode().IsActive(); });
  game.Wait(Curtain::kFadeSeconds);
  game.Snap("scene-curtain");
  game.Wait(1);
  GlobalGUI::I().loadUIView->StartoadView({});
  game.Wait(0.4f);
  game.Snap("view-curtain");
}

GALLERY(BootFailure) {
  game.host.content.Put("tables/DataTable/ConfigAI.json", R"({"records": [{"id": "first"}]})");
  game.Launch();
  game.Wait(1);
  game.Snap();
  // The failure was wanted here, so its errors are not left standing against the picture.
  game.errors.clear();
}
