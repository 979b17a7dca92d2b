/*
 * Finds who gets a press of the back key and runs that taker's handler. Take serves the screen,
 * which comes last: it consumes the press only when ReachesScreen found no taker.
 */
#include "ui/back_key.h"

#include <utility>

#include "core/global_gui.h"
#include "engine/engine.h"
#include "engine/ui/input.h"
#include "ui/dialog_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

// An empty Action would mean that nobody wants the key; this one takes the press and does nothing.
void Swallow() {}

void CloseUnlessItStays(const BaseDialog& dialog) {
  const View* view = ViewManager::CurrentView();
  // The current view decides if there is one; isSkipDevice is read here only when there is none.
  if (view ? view->BackKeyCloses(dialog) : !dialog.isSkipDevice) DialogManager::Hide();
}

bool IsCurtainDown() {
  const GlobalGUI& gui = GlobalGUI::I();
  return gui.loadUIView->IsActive() || gui.loadMainMenu->IsActive();
}

}  // namespace

bool BackKey::Take() { return ReachesScreen() && Input::TakeBack(); }

bool BackKey::ReachesScreen() {
  // Without the focus the key belongs to the advert or the store sheet that has it.
  if (!Input::BackPressed() || !Application::HasFocus()) return false;
  const Action taker = RunState<BackKey>().FirstTaker();
  // If TakeBack yields nothing the handler does not run, yet the screen still goes without the
  // press.
  if (taker && Input::TakeBack()) taker();
  return !taker;
}

Action BackKey::FirstTaker() const {
  for (auto claimant = claimants.rbegin(); claimant != claimants.rend(); ++claimant)
    if (claimant->owner && claimant->owner->IsActive()) return claimant->handler;
  if (DialogManager::IsShowLoadingIAP() || IsCurtainDown()) return Swallow;
  if (const BaseDialog* dialog = DialogManager::ShownDialog()) return [dialog] { CloseUnlessItStays(*dialog); };
  if (DialogManager::I().HasPopupLanguage() || DialogManager::I().HasToolTip()) return [] { DialogManager::Hide(); };
  return nullptr;
}

void BackKey::Claim(const Component& owner, Action handler) {
  // An owner holds one claim at a time, and claiming again makes it the newest.
  Release(owner);
  RunState<BackKey>().claimants.push_back({&owner, std::move(handler)});
}

void BackKey::Release(const Component& owner) {
  // Claims whose owner is gone are cleared out along the way.
  std::erase_if(RunState<BackKey>().claimants, [&](const Claimant& c) { return !c.owner || c.owner == &owner; });
}

}  // namespace ember
