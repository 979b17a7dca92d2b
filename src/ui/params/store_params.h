// The arguments of the purchase popup, the offers and the daily gifts.
#pragma once

#include <string>

namespace ember {

struct PopupIapParams {
  enum class TypePopup { PACKS, GEMS, COINS, CHEST };
  TypePopup targetPanel = TypePopup::PACKS;
};

struct PopupComboParams {
  int id = -1;  // The combo pack to open on; -1 for none.
};

struct PopupPackChapterParams {
  int chapter = 0;
};

struct PopupCardHeroSaleParams {
  int ID = 0;  // Hero.
};

struct BuyStarterPackDialogParams {
  int zeni = 0;
  int diamond = 0;
  std::string fighter;
};

enum class OnlineTab { DAILY, ONLINE, FREE };

struct OnlineParams {
  OnlineTab tab = OnlineTab::DAILY;
};

}  // namespace ember
