/*
 * Drives the store dialog. Setup fits it to the screen and opens the wanted tab, and GoToPanel
 * changes tabs later, both through ShowPanel. From WalkIn to WalkOut it listens for item changes
 * to keep the notes on the tabs current. A panel's number is the index into all the per-tab lists.
 */
#include "shop/purchase/popup_iap.h"

#include <algorithm>
#include <array>

#include "core/audio_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "ui/this_platform.h"

namespace ember {
namespace {

constexpr int kTabCount = 4;
// In the order of the panel numbers, since ShowPanel looks titles up by them.
constexpr std::array<std::string_view, kTabCount> kNameTab{"Pack.Title", "Gem.Title", "Coin.Title", "Chest.Title"};

}  // namespace

void PopupIAP::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("tfTab", tfTab);
  fields.Child("tfContent", tfContent);
  fields.Child("rectTitle", rectTitle);
  fields.Child("txtTitle", txtTitle);
  fields.Child("objX2", objX2);
  fields.Child("objGemsNote", objGemsNote);
  fields.Child("objCoinsNote", objCoinsNote);
  fields.Child("objChestNote", objChestNote);
  fields.Children("toggle", toggles, kTabCount);
  fields.Children("txtNameTab", txtNameTabs, kTabCount);
  fields.Children("panel", panels, kTabCount);
  fields.Required("colorsNameTab", colorsNameTab);
  fields.Handler("GoToPanel", [this](int panel) { GoToPanel(static_cast<Panel>(panel)); });
  // Taken before FitScreen can move the title for a tablet, so that other screens get the scene's
  // own place.
  titlePlace = rectTitle->position;
}

void PopupIAP::Setup(const DialogParams& params) {
  const auto* wanted = params.Find<PopupIapParams>();
  // Without these params there is no tab to open, so the dialog closes before any setup is done.
  if (!wanted) return Close();
  BaseDialog::Setup(params);
  objX2->SetActive(CurrentUser::main().x2SuperSaleSchedule.IsCounDown());
  FitScreen();
  ShowPanel(wanted->targetPanel);
}

// The content's scale follows the aspect: 4/3 gives 0.75, 16/9 gives 1, and a longer 2 would give
// 1.125 but is held at 1. The product is worked out from left to right in floats; 9 / 16 on its
// own would be integer zero.
void PopupIAP::FitScreen() {
  const bool isLong = ThisPlatform::IsIphoneX(), isTablet = ThisPlatform::IsTablet();
  tfButtonBack->position.x = isLong ? 100 : 48;
  tfTab->position.x = isLong ? 140 : 67;
  rectTitle->position = isTablet ? Vec2{363, -74} : titlePlace;
  // A tablet's three quarters, and in proportion for the shapes between that and 16:9.
  tfContent->SetScale(std::min(1.f, Screen::Aspect() * 9 / 16));
}

void PopupIAP::GoToPanel(Panel panel) {
  PlayClick();
  ShowPanel(panel);
}

void PopupIAP::ShowPanel(Panel panel) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    const bool chosen = tab == ToInt(panel);
    toggles[tab]->SetOn(chosen);
    // The open tab's toggle is locked, so a tap cannot switch it off and leave no tab chosen.
    toggles[tab]->interactable = !chosen;
    txtNameTabs[tab]->tint = colorsNameTab.at(chosen ? 0 : 1);
    panels[tab]->SetActive(chosen);
  }
  txtTitle->SetKey(kNameTab.at(ToInt(panel)));
}

void PopupIAP::WalkIn() {
  // The subscription reports only later changes, so the first state is shown by hand.
  ShowCoin();
  DataManager::I().OnItemChange.Subscribe(this, [this] { ShowCoin(); });
}

void PopupIAP::WalkOut() {
  DataManager::I().OnItemChange.Unsubscribe(this);
  for (Node* panel : panels) panel->SetActive(false);  // Else it would wake with the next showing, whatever its tab.
}

// A timer that is not counting down means something free is waiting. The chest note also lights
// for a key in hand: with both chest timers running, one epic key is enough.
void PopupIAP::ShowCoin() {
  const CurrentUser& user = CurrentUser::main();
  const DataManager& data = DataManager::I();
  objGemsNote->SetActive(!user.freeGemSchedule.IsCounDown() || !user.freeGemVideoSchedule.IsCounDown());
  objCoinsNote->SetActive(!user.freeCoinSchedule.IsCounDown() || !user.freeCoinVideoSchedule.IsCounDown());
  objChestNote->SetActive(!user.commonChestSchedule.IsCounDown() || !user.epicChestSchedule.IsCounDown() ||
                          data.commonkey() > 0 || data.epickey() > 0);
}

}  // namespace ember
