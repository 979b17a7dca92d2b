/*
 * Gives coins for a video, a spin ticket or gems, all of them through GrantCoins. A player short
 * of gems is pointed to the gems tab, and one short of tickets to the casino. The ticket count
 * follows item changes while the tab is active.
 */
#include "shop/purchase/tab_coins.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "shop/purchase/popup_iap.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/currency_params.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr const char* kLocation = "TabCoins";
constexpr int kCoinsForAVideo = 5000, kCoinsForATicket = 8000;

void GrantCoins(int coins) {
  DialogManager::Show(DialogIndex::BuyZeniDialog, BuyZeniDialogParams{.zeni = coins, .location = kLocation});
}

}  // namespace

void TabCoins::Bind(Binder& fields) {
  fields.Child("btnFreeCoinVideo", btnFreeCoinVideo);
  fields.Child("txtTickets", txtTickets);
  fields.Handler("OnFreeCoinVideo", [this] { OnFreeCoinVideo(); });
  fields.Handler("ExchangeTicket", [this] { ExchangeTicket(); });
  fields.Handler("OnBuyCoin", [this](int pack) { OnBuyCoin(pack); });
  fields.Handler("CoinPack", [](int) { PlaySound(MenuSoundIndex::CHOOSE); });

  // Each item adds one entry to both lists, so an index means the same pack in each. They must be
  // filled before the texts below are counted by them.
  fields.Items("pack", [this](Attributes& pack) {
    pack.Required("coins", coinsPack.emplace_back());
    pack.Required("gems", costGem.emplace_back());
  });
  // Needed only here: the amounts and prices are written once and do not change afterwards.
  std::vector<Ref<Text>> amounts, prices;
  fields.Children("txtCoinsPack", amounts, static_cast<int>(coinsPack.size()));
  fields.Children("txtCostGem", prices, static_cast<int>(coinsPack.size()));
  for (std::size_t pack = 0; pack < coinsPack.size(); ++pack) {
    amounts[pack]->SetText(coinsPack[pack]);
    prices[pack]->SetText(costGem[pack]);
  }
  Ref<Text> txtTicketCoins;
  fields.Child("txtTicketCoins", txtTicketCoins);
  txtTicketCoins->SetText(kCoinsForATicket);
}

void TabCoins::OnActivate() {
  btnFreeCoinVideo->Setup(&CurrentUser::freeCoinVideoSchedule, kCoinsForAVideo);
  // Shown by hand first, as the subscription brings only later changes.
  ShowTickets();
  DataManager::I().OnItemChange.Subscribe(this, [this] { ShowTickets(); });
}

void TabCoins::OnDeactivate() {
  // The tab may be switched off when no data manager exists any more, and then there is nothing to
  // unsubscribe from.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void TabCoins::ShowTickets() { txtTickets->SetText(fmt::format("{}/1", DataManager::I().ticket_spin())); }

void TabCoins::OnFreeCoinVideo() {
  // The sound is chosen before Watch, which does nothing while the card is still counting down.
  PlaySound(btnFreeCoinVideo->IsReady() ? MenuSoundIndex::CHOOSE : MenuSoundIndex::CLICK);
  btnFreeCoinVideo->Watch("IAPCoin", [] { GrantCoins(kCoinsForAVideo); });
}

void TabCoins::OnBuyCoin(int pack) {
  // The checked access rejects a bad index before anything is spent, so the plain ones below can
  // rely on it. A balance equal to the cost is enough.
  if (DataManager::I().diamond() < costGem.at(pack)) {
    PlayClick();
    ShowShortfall(Shortfall::Gems, [this] { PopupIAP::Around(*this).GoToPanel(PopupIAP::Panel::GEMS); });
    return;
  }
  PlaySound(MenuSoundIndex::CHOOSE);
  DataManager::I().SpendDiamond(costGem[pack], kLocation);
  GrantCoins(coinsPack[pack]);
}

void TabCoins::ExchangeTicket() {
  if (DataManager::I().ticket_spin() < 1) {
    PlayClick();
    ShowShortfall(Shortfall::SpinTickets, [this] {
      // The store is closed first, so that it does not stay open over the casino.
      PopupIAP::Around(*this).Close();
      ViewManager::SwitchBehindCurtain(ViewIndex::CasinoView);
    });
    return;
  }
  PlaySound(MenuSoundIndex::CHOOSE);
  // The ticket is taken before the coins are granted, as the gems are in OnBuyCoin.
  DataManager::I().SpendTicketSpin(1, kLocation);
  GrantCoins(kCoinsForATicket);
}

}  // namespace ember
