// The gift calendar: one week of four at a time. Today's gift claims itself, and tomorrow's can be had for a video. It
// is a tab of the OnlineAndFreeDialog, and a popup of its own as ui/Popup/PopupDailyGift.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shop/daily/daily_item_ui.h"
#include "ui/special_popups.h"

namespace ember {

class PopupDailyGift final : public DailyGiftPopupBase {
 public:
  enum class TypeItem { COIN, GEM, COMMON_KEY, EPIC_KEY, HERO_0, RANDOM_HERO, STONE };
  struct DailyItem {
    TypeItem typeItem = TypeItem::COIN;
    int value = 1;
    int itemLevel = 0;  // A stone's kind.
  };

  void Show(Action whenClaimed, std::function<void(bool)> whenClosed) override;
  void Back();  // Opens a sale offer if a gift has been taken since the last time.
  void OnClaim();
  bool IsShowing() const { return isShowing; }

  void Bind(Binder& fields) override;

 private:
  void OnCreate() override;
  void OnDeactivate() override { isShowing = false; }

  void ShowWeek();
  DailyItemUI::State StateOf(int cell) const;
  Routine ClaimSoon();
  void OnBackKey();

  std::vector<DailyItem> dailyItems;
  std::vector<Ref<DailyItemUI>> dailyItemUIs;
  std::vector<std::string> spriteItem;  // By TypeItem, up to the stones.
  int giftId = 0, giftUIId = 0;         // Today's entry and its cell.
  Action claimCallback;
  std::function<void(bool)> onClose;
  bool isCollected = false, isShowing = false;
};

}  // namespace ember
