/*
 * Shows the week of the calendar that holds today's gift and pays gifts out as they are claimed.
 * Show reads the day, draws the seven cells and, if today's gift is still there, starts a short
 * delay that ends in OnClaim. The two collected flags in DataManager decide both what a cell looks
 * like and what a claim pays, so the week is redrawn after each claim. Back ends the showing, runs
 * the callbacks and may lead to a sale offer.
 */
#include "shop/daily/popup_daily_gift.h"

#include <utility>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "shop/rewards/reward_dialog.h"
#include "ui/back_key.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/hero_params.h"
#include "ui/sale_offer.h"

namespace ember {
namespace {

using TypeItem = PopupDailyGift::TypeItem;

constexpr int kDaysAWeek = 7, kCalendarDays = 28;
// HERO_0 unlocks the hero with index 1, whatever its name suggests.
constexpr int kGiftHero = 1;
constexpr float kClaimDelay = 1;
constexpr std::string_view kHeroSaleStartedKey = "first.hero3";

// Heroes open the unlock popup and ignore the item's value; everything else goes through the
// reward dialog. A random hero is drawn only now, at the time of the claim.
void Pay(const PopupDailyGift::DailyItem& item) {
  const auto give = [&](RewardKind kind, int id = 0) {
    ShowRewardDialog({kind, item.value, id}, "PopupDailyGift", /*isX2=*/true);
  };
  const auto unlock = [](int hero) { DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{hero}); };
  switch (item.typeItem) {
    case TypeItem::COIN: return give(RewardKind::COIN);
    case TypeItem::GEM: return give(RewardKind::GEM);
    case TypeItem::COMMON_KEY: return give(RewardKind::COMMON_KEY);
    case TypeItem::EPIC_KEY: return give(RewardKind::EPIC_KEY);
    case TypeItem::STONE: return give(RewardKind::STONE, item.itemLevel);
    case TypeItem::HERO_0: return unlock(kGiftHero);
    case TypeItem::RANDOM_HERO: return unlock(GameManager::I().RandomHeroUnlock());
  }
}

}  // namespace

void PopupDailyGift::Bind(Binder& fields) {
  fields.Items("gift", [this](Attributes& gift) {
    DailyItem& item = dailyItems.emplace_back();
    gift.Choice("typeItem", item.typeItem, "COIN GEM COMMON_KEY EPIC_KEY HERO_0 RANDOM_HERO STONE");
    gift.Value("value", item.value);
    gift.Value("itemLevel", item.itemLevel);
    // Checked while binding because ShowWeek later uses the level as an index into the stone
    // sprites.
    if (item.itemLevel < 0 || item.itemLevel >= kStoneKinds) gift.Fail("itemLevel is no kind of stone");
  });
  if (dailyItems.size() != kCalendarDays) fields.Fail(fmt::format("needs {} gifts", kCalendarDays));
  fields.Required("spriteItem", spriteItem);
  // STONE must stay last in TypeItem: its number, 6, is then also the count of the types before
  // it.
  if (spriteItem.size() != ToInt(TypeItem::STONE)) fields.Fail("spriteItem needs a sprite for every type but STONE");
  fields.Children("dailyItemUIs", dailyItemUIs, kDaysAWeek);
  fields.Handler("Back", [this] {
    PlayClick();
    Back();
  });
  fields.Handler("OnShowCoinPacks", [] { ShowStore(PopupIapParams::TypePopup::COINS); });
  fields.Handler("OnShowGemPacks", [] { ShowStore(PopupIapParams::TypePopup::GEMS); });
}

void PopupDailyGift::OnCreate() {
  Localization::I().onLanguageChanged.Subscribe(this, [this] {
    for (DailyItemUI* cell : dailyItemUIs) cell->Localize();
  });
}

void PopupDailyGift::Show(Action whenClaimed, std::function<void(bool)> whenClosed) {
  // A second call while open returns here, so it neither replaces the callbacks nor starts another
  // claim. Deactivation clears the flag.
  if (std::exchange(isShowing, true)) return;
  SetActive(true);
  // Inside a dialog the back key is left alone; only the standalone popup claims it.
  if (!GetNode().GetInParents<BaseDialog>()) BackKey::Claim(*this, [this] { OnBackKey(); });
  if (Prefs().GetInt(kHeroSaleStartedKey) == 0) {
    Prefs().SetInt(kHeroSaleStartedKey, 1);
    CurrentUser::main().saleHeroSchedule.OnResetTimer();
  }

  DataManager& data = DataManager::I();
  // This has to come before the day and the collected flags are read, or they could belong to
  // yesterday.
  data.CheckResetNewDay();
  claimCallback = std::move(whenClaimed);
  onClose = std::move(whenClosed);
  giftId = data.saveData.DailyGiftDay();
  giftUIId = giftId % kDaysAWeek;
  ShowWeek();
  if (!data.isCollectDailyGift) Start(ClaimSoon());
}

void PopupDailyGift::ShowWeek() {
  for (int cell = 0; cell < kDaysAWeek; ++cell) {
    // For giftId 16 today's cell is 2, so the week starts at entry 14 and runs to 20.
    const DailyItem& item = dailyItems.at(giftId - giftUIId + cell);
    const std::string& icon = item.typeItem == TypeItem::STONE ? GameManager::I().spritesStone.at(item.itemLevel)
                                                               : spriteItem[ToInt(item.typeItem)];
    dailyItemUIs[cell]->Show(
        StateOf(cell), icon, item.value, [this] { OnClaim(); }, item.typeItem == TypeItem::HERO_0);
    // Cells can't be tapped until today's gift is taken, which leaves that first claim to the
    // timer.
    dailyItemUIs[cell]->SetInteractable(DataManager::I().isCollectDailyGift);
  }
}

DailyItemUI::State PopupDailyGift::StateOf(int cell) const {
  using State = DailyItemUI::State;
  const DataManager& data = DataManager::I();
  if (cell == giftUIId) return data.isCollectDailyGift ? State::Taken : State::Today;
  // On the last day of the week today is cell 6 and no cell matches 7, so no gift is offered for a
  // video.
  if (cell == giftUIId + 1) return data.isCollectNextDailyGiftByAds ? State::Taken : State::ByVideo;
  return cell < giftUIId ? State::Taken : State::Later;
}

Routine PopupDailyGift::ClaimSoon() {
  co_await Seconds(kClaimDelay);
  OnClaim();
}

// All cells share this callback, so the flags choose the gift and not the cell: first today's,
// then tomorrow's if it falls in the same week, and otherwise a single coin.
void PopupDailyGift::OnClaim() {
  DataManager& data = DataManager::I();
  if (!data.isCollectDailyGift) {
    data.isCollectDailyGift = true;
    Pay(dailyItems.at(giftId));
  } else if (!data.isCollectNextDailyGiftByAds && giftUIId + 1 < kDaysAWeek) {
    data.isCollectNextDailyGiftByAds = true;
    Pay(dailyItems.at(giftId + 1));
  } else {
    Pay({TypeItem::COIN, 1});
  }
  isCollected = true;
  ShowWeek();
}

void PopupDailyGift::Back() {
  if (claimCallback) claimCallback();
  SetActive(false);
  if (onClose) onClose(false);
  // Clearing the flag here keeps a second Back without a new claim from opening another offer.
  if (std::exchange(isCollected, false)) ShowSaleOffer();
}

// The key closes whatever dialog lies on top first, unless that one opts out, and reaches the
// calendar only when none is shown. While a purchase is loading it does nothing.
void PopupDailyGift::OnBackKey() {
  if (DialogManager::IsShowLoadingIAP()) return;
  const BaseDialog* dialog = DialogManager::ShownDialog();
  if (!dialog) return Back();
  if (!dialog->isSkipDevice) DialogManager::Hide();
}

}  // namespace ember
