/*
 * Plays the back sound and returns to the previous view without a curtain.
 */
#include "modes/settings/help_view.h"

#include "core/audio_manager.h"
#include "ui/view_manager.h"

namespace ember {

void HelpView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchPrevious();
}

}  // namespace ember
