/*
 * Replaces one view by another over several frames and keeps the stack for the way back. The
 * static calls end in Switch, which checks that the view loads, updates the stack and starts the
 * coroutine Walk; Recover takes over when the load fails. Walk leads the old view out and the new
 * one in, then frees the touches, lifts the curtain and runs the action. The counter `switches`
 * tells a walk that a hook has started a newer one.
 */
#include "ui/view_manager.h"

#include <utility>

#include "core/global_gui.h"
#include "core/scene_index.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/ui/input.h"
#include "ui/back_key.h"

namespace ember {
namespace {

const ViewParams kNoParams;

}  // namespace

void ViewManager::Bind(Binder& fields) {
  fields.Sibling(view_Pool);
  fields.Child("switchShield", switchShield);
}

// A touch between two views, such as the second of a double tap on a button that switched, reaches neither of them.
void ViewManager::Shield(bool on) {
  switchShield->SetActive(on);
  if (on) switchShield->BringToFront();
}

void ViewManager::OnFirstFrame() {
  Localization::I().onLanguageChanged.Subscribe(this, [this] {
    if (currentView) currentView->Localize();
  });
  // Another component may already have asked for a view before this frame; opening the start view
  // as well would cancel that switch.
  if (!currentView && !walk.IsRunning()) SwitchView(currentViewIndex);
}

void ViewManager::OnFrame() {
  if (!BackKey::ReachesScreen()) return;
  // Returns before TakeBack, so with no view or the empty view the key press is not taken here.
  if (!walk.IsRunning() && (!currentView || currentView->viewID == ViewIndex::EmptyView)) return;
  // Between two views the key is swallowed: neither of them is ready for it.
  if (Input::TakeBack() && !walk.IsRunning()) currentView->OnBackKey();
}

void ViewManager::SwitchView(ViewIndex viewID, Action switchAction) {
  I().Switch(viewID, nullptr, std::move(switchAction));
}

void ViewManager::SwitchView(ViewIndex viewID, Params viewParams, Action switchAction) {
  I().Switch(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchView(Action switchAction) { SwitchView(ViewIndex::EmptyView, std::move(switchAction)); }

void ViewManager::SwitchPrevious(Params viewParams, Action switchAction) {
  // Previous only reads the stack. Switch removes the entry when it finds the target on top: from
  // the shop with [Menu] on the stack, going back leaves it empty.
  SwitchView(I().Previous(), std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchPrevious(ViewIndex viewDefault) {
  const ViewIndex previous = I().Previous();
  SwitchView(previous == ViewIndex::EmptyView ? viewDefault : previous);
}

ViewIndex ViewManager::Previous() const { return stackView.empty() ? ViewIndex::MenuView : stackView.back(); }

void ViewManager::BackEmptyWithView(ViewIndex viewID, Params viewParams, Action switchAction) {
  // Switch still pushes the view being left, so that one becomes the single entry.
  I().stackView.clear();
  SwitchView(viewID, std::move(viewParams), std::move(switchAction));
}

void ViewManager::SwitchBehindCurtain(ViewIndex viewID, Params viewParams) {
  BehindCurtain([viewID, viewParams = std::move(viewParams)] { SwitchView(viewID, viewParams); });
}

void ViewManager::BehindCurtain(Action switchView) {
  GlobalGUI::I().loadUIView->StartoadView([switchView = std::move(switchView)] {
    // Set before the switch, since Walk and Recover lift the curtain through this flag.
    I().curtainDown = true;
    Guarded(switchView);
    // Without a running walk, say because the callback failed or asked for no switch, nobody else
    // would lift the curtain.
    if (!I().walk.IsRunning()) I().LiftCurtain();
  });
}

void ViewManager::LiftCurtain() {
  // Clearing the flag in the same step makes a second call do nothing.
  if (std::exchange(curtainDown, false)) GlobalGUI::I().loadUIView->EndLoadView({});
}

void ViewManager::RefreshView() {
  if (View* view = CurrentView()) view->Refresh();
}

void ViewManager::Switch(ViewIndex viewID, Params viewParams, Action action) {
  // Tested before anything changes, so a missing view leaves the stack and a running walk as they
  // were.
  if (!Load(viewID)) return Recover(viewID, std::move(action));

  walk.Stop();
  Shield(true);
  currentViewIndex = viewID;
  // A target on top of the stack counts as going back. Menu to shop gives [Menu]; shop to menu
  // pops it again instead of giving [Menu, Shop].
  if (!stackView.empty() && stackView.back() == viewID) {
    stackView.pop_back();
  } else if (currentView) {
    stackView.push_back(currentView->viewID);
  }

  // A hook may ask for another switch before Start has returned; that one then holds.
  const int serial = ++switches;
  const TaskHandle started = Start(Walk(serial, std::move(viewParams), std::move(action)));
  // If a hook has switched meanwhile, the inner call has already stored the newer walk's handle,
  // and storing this one would lose it.
  if (serial == switches) walk = started;
}

View* ViewManager::Load(ViewIndex viewID) {
  const Node* instance = view_Pool->Instance(TemplateNameOf(viewID));
  return instance ? instance->Get<View>() : nullptr;
}

void ViewManager::Recover(ViewIndex missing, Action action) {
  LogError("[ViewManager] Not found {}", NameOf(missing));
  // With no view to stay on in the main scene, the menu is the way out. The test for MenuView
  // below keeps a missing menu from calling Switch and Recover in turn without end.
  const bool stranded = currentViewIndex == ViewIndex::EmptyView && Scenes::I().Current() == SceneIndex::MainScene;
  if (stranded && missing != ViewIndex::MenuView) return Switch(ViewIndex::MenuView, nullptr, std::move(action));

  // A walk that is still running needs the shield and takes it down itself.
  if (!walk.IsRunning()) Shield(false);
  curtainDown = GlobalGUI::I().loadUIView->IsActive();  // Whoever lowered it counts on the new view to lift it.
  LiftCurtain();
  if (action) action();
}

// A hook that fails is logged and the walk goes on, so that the player is never left between two views.
Routine ViewManager::Walk(int serial, Params viewParams, Action action) {
  if (currentView) {
    Guarded([this] { currentView->PreWalkOut(); });
    // PreWalkOut may have called Switch, and the newer walk then takes this view out.
    if (serial != switches) co_return;
    co_await RealSeconds(currentView->WalkOut());
    Guarded([this] { currentView->WalkedOut(); });
    co_await NextFrame();
    co_await NextFrame();
    // Emptied before the node is hidden, so CurrentView gives null from here until the new view is
    // loaded.
    std::exchange(currentView, nullptr)->SetActive(false);
    co_await NextFrame();
  }

  View* view = Load(currentViewIndex);
  currentView = view;
  view->viewID = currentViewIndex;
  view->SetActive(true);
  Guarded([&] { view->Setup(viewParams ? *viewParams : kNoParams); });
  Guarded([&] { view->Localize(); });
  Guarded([&] { view->PreWalkIn(); });
  // A switch from one of the three hooks above has its own walk by now. Going on would take down
  // the shield and curtain that the newer walk still needs.
  if (serial != switches) co_return;
  co_await RealSeconds(view->WalkIn());
  // Shield and curtain go before WalkedIn and the action, because either may start another switch
  // that raises them again.
  Shield(false);
  LiftCurtain();
  Guarded([&] { view->WalkedIn(); });
  if (action) action();
}

void ViewManager::ShowRevive() {
  // Built on first use and then shown again until OnResetPopup destroys it.
  if (!popupRevive) popupRevive = &Instantiate<RevivePopupBase>("ui/Popup/PopupRevive", &GetNode());
  popupRevive->OnShow();
}

void ViewManager::OnResetPopup() {
  if (popupRevive) std::exchange(popupRevive, nullptr)->GetNode().Destroy();
}

void ViewManager::ShowPopupDailyGift(Action claimCallback, std::function<void(bool)> onClose) {
  Instantiate<DailyGiftPopupBase>("ui/Popup/PopupDailyGift", &GetNode())
      .Show(std::move(claimCallback), std::move(onClose));
}

}  // namespace ember
