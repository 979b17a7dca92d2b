/*
 * Plays the back sound, then switches to the previous view behind the curtain.
 */
#include "modes/settings/credit_view.h"

#include "core/audio_manager.h"
#include "ui/view_manager.h"

namespace ember {

void CreditView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::BehindCurtain([] { ViewManager::SwitchPrevious(); });
}

}  // namespace ember
