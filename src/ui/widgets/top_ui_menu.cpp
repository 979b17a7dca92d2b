/*
 * Fills the currency bar and keeps it up to date while it is active. Activation draws the amounts,
 * subscribes to item changes and hands the icon positions to the DialogManager; deactivation ends
 * the subscription. Parts bound as optional may be null and are tested before use.
 */
#include "ui/widgets/top_ui_menu.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "ui/dialog_manager.h"
#include "ui/params/store_params.h"
#include "ui/this_platform.h"

namespace ember {

namespace {

constexpr float kCoinXOnLongPhones = -190;

Action Opener(DialogIndex dialog, DialogParams params = {}) {
  // The closure owns its parameters and passes them on as const, so the same button can open its
  // dialog again and again.
  return [dialog, params = std::move(params)] {
    PlayClick();
    DialogManager::Show(dialog, params);
  };
}

}  // namespace

// The nodes have names of their own, so that the fields of the screen around the bar never find them.
void TopUIMenu::Bind(Binder& fields) {
  fields.Child("barCoins", txtCoin);
  fields.Child("barGems", txtGem);
  fields.Child("barLives", txtTicket);
  fields.OptionalChild("barTickets", txtTicketSpin);
  fields.Child("barCoinCounter", tfCoin);
  fields.Child("barCoinsIcon", vtCoin);
  fields.Child("barGemsIcon", vtGem);
  fields.OptionalChild("barTicketsIcon", vtTicket);
  fields.OptionalChild("barLivesIcon", vtDogtag);
  fields.Children("barDoubleGems", objX2);
  fields.Handler("OnShowCoinPacks", Opener(DialogIndex::PopupIAP, PopupIapParams{PopupIapParams::TypePopup::COINS}));
  fields.Handler("OnShowGemPacks", Opener(DialogIndex::PopupIAP, PopupIapParams{PopupIapParams::TypePopup::GEMS}));
  fields.Handler("OnShowTicket", Opener(DialogIndex::PopupLife));
  fields.Handler("OnShowTicketSpin", Opener(DialogIndex::PopupTicketSpin));
}

void TopUIMenu::OnActivate() {
  // Changes made while the bar was inactive were not heard, so the amounts are read afresh before
  // subscribing.
  OnRefreshItem();
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  if (ThisPlatform::IsIphoneX()) tfCoin->position.x = kCoinXOnLongPhones;
  PublishTargets();
}

void TopUIMenu::OnDeactivate() {
  // The DataManager may already be gone when the bar goes, and then there is nothing to
  // unsubscribe from.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void TopUIMenu::PublishTargets() const {
  DialogManager& dialogs = DialogManager::I();
  dialogs.vtTargetCoin = vtCoin->WorldPosition();
  dialogs.vtTargetDiamond = vtGem->WorldPosition();
  // A bar without this icon leaves the target as it was.
  if (vtTicket) dialogs.vtTargetTicketSpin = vtTicket->WorldPosition();
  if (vtDogtag) dialogs.vtTargetDogtag = vtDogtag->WorldPosition();
}

void TopUIMenu::OnRefreshItem() {
  const DataManager& data = DataManager::I();
  for (Node* badge : objX2) badge->SetActive(GameManager::I().isHasX2Gem());
  txtCoin->SetText(data.zeni());
  txtGem->SetText(data.diamond());
  // The limit is fixed text: 57 lives read "57/100".
  txtTicket->SetText(fmt::format("{}/100", CurrentUser::main().lifeSystem.LifeCurrent.Get()));
  if (txtTicketSpin) txtTicketSpin->SetText(data.ticket_spin());
}

}  // namespace ember
