#include "modes/settings/help_view.h"

#include "core/audio_manager.h"
#include "ui/view_manager.h"

namespace ember {

void HelpView::OnBack() {
  // A second tap while the view leaves would go back past the pause, to a fight whose time stands still.
  if (ViewManager::I().currentViewIndex != viewID) return;
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchPrevious();
}

}  // namespace ember
