/*
 * Forwards to the UI managers for the older screens; one that overrides PreWalkIn, as RewardView
 * does, goes without the backdrop.
 */
#include "modes/legacy/legacy_view.h"

#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {

void LegacyView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::ARCADE); }

void LegacyView::SwitchTo(ViewIndex view) { ViewManager::SwitchBehindCurtain(view); }

void LegacyView::ClearBackTo(ViewIndex view) {
  // Captures the view by value, so the step does not depend on this call's arguments.
  ViewManager::BehindCurtain([view] { ViewManager::BackEmptyWithView(view); });
}

}  // namespace ember
