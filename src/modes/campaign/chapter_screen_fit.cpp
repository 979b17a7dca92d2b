/*
 * Moves the back button on a long phone, and on a tablet hides the title and shrinks the mode
 * buttons.
 */
#include "modes/campaign/chapter_screen_fit.h"

#include "engine/scene/node.h"
#include "ui/this_platform.h"

namespace ember {

void FitChapterScreen(Node& back, Node& title, Node& modeButtons) {
  if (ThisPlatform::IsIphoneX()) back.position = {130, -52};
  if (ThisPlatform::IsTablet()) {
    title.SetActive(false);
    modeButtons.SetScale(0.8f);
    modeButtons.position = {-168, 48};
  }
}

}  // namespace ember
