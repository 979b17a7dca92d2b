// Shows one view at a time and remembers the way back. It lives for the whole run. A switch takes a few frames, and a
// later one cancels what is left of an earlier one, its action included. A view that cannot be loaded is logged; the
// player then stays where they are, or lands on the main menu, and the action still runs.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "core/scene_singleton.h"
#include "ui/special_popups.h"
#include "ui/ui_pooling.h"
#include "ui/view.h"

namespace ember {

class ViewManager final : public SceneSingleton<ViewManager> {
 public:
  using Params = std::shared_ptr<const ViewParams>;

  // `switchAction` runs when the view has walked in.
  static void SwitchView(ViewIndex viewID, Action switchAction = {});
  static void SwitchView(ViewIndex viewID, Params viewParams, Action switchAction = {});
  template <class Record, class = std::enable_if_t<std::is_base_of_v<ViewParams, Record>>>
  static void SwitchView(ViewIndex viewID, Record viewParams, Action switchAction = {}) {
    SwitchView(viewID, Params(std::make_shared<Record>(std::move(viewParams))), std::move(switchAction));
  }
  static void SwitchView(Action switchAction);  // To the empty view.

  // With nothing to go back to, both go to the main menu.
  static void SwitchPrevious(Params viewParams = {}, Action switchAction = {});
  static void SwitchPrevious(ViewIndex viewDefault);  // `viewDefault` stands in for the empty view.
  // Forgets the way back, then switches.
  static void BackEmptyWithView(ViewIndex viewID, Params viewParams = {}, Action switchAction = {});

  // Lowers the view curtain, switches, and lifts it again when the new view has walked in.
  static void SwitchBehindCurtain(ViewIndex viewID, Params viewParams = {});
  // The same for any other way to switch: BehindCurtain([] { ViewManager::SwitchPrevious(); }).
  static void BehindCurtain(Action switchView);

  static void RefreshView();
  static View* CurrentView() { return I().currentView; }  // Shown or walking out; null between two views.
  static const std::vector<ViewIndex>& BackStack() { return I().stackView; }  // Newest last.

  void ShowRevive();
  void OnResetPopup();
  void ShowPopupDailyGift(Action claimCallback, std::function<void(bool)> onClose);

  ViewIndex currentViewIndex = ViewIndex::EmptyView;  // The view being switched to.
  Ref<UIPooling> view_Pool;

  void Bind(Binder& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void Switch(ViewIndex viewID, Params viewParams, Action action);
  ViewIndex Previous() const;
  View* Load(ViewIndex viewID);
  void Recover(ViewIndex missing, Action action);
  Routine Walk(int serial, Params viewParams, Action action);
  void LiftCurtain();

  void Shield(bool on);

  Ref<View> currentView;
  Ref<Node> switchShield;  // Takes the touches during a switch.
  TaskHandle walk;
  int switches = 0;
  std::vector<ViewIndex> stackView;
  bool curtainDown = false;
  Ref<RevivePopupBase> popupRevive;
};

}  // namespace ember
