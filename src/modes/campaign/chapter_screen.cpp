/*
 * Adjusts a chapter screen's layout to the device, and answers a tap on a locked chapter with a
 * message that leads back to the chosen one.
 */
#include "modes/campaign/chapter_screen.h"

#include "core/game_manager.h"
#include "core/play_state.h"
#include "engine/scene/node.h"
#include "engine/text/localization.h"
#include "engine/ui/carousel.h"
#include "ui/messages.h"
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

void RefuseLockedChapter(const Ref<Carousel>& chapters) {
  const bool isEasy = GameManager::I().dif == 0;
  ShowMessageWithOption(Localized(isEasy ? "Other.NotificationSelectMap" : "Other.NotificationSelectMode"),
                        Localized("Other.OK"), [chapters] {
                          // Both the carousel and the chosen chapter are looked up when the
                          // message calls back, so a carousel that is gone by then is skipped.
                          if (chapters) chapters->ScrollTo(PlayState::I().MapSelected);
                        });
}

}  // namespace ember
