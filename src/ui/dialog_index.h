// The numbering of the dialogs.
#pragma once

#include <string_view>

namespace ember {

// The numbers are written out, so a new dialog shifts no other; 4, 12 to 19 and 21 are not used
// here. A new entry also needs a row in kRows, or Show finds no template for it.
enum class DialogIndex : int {
  // The dialogID of an instance that has not been shown yet.
  None = -1,
  MessageDialog = 2,
  ExitGameDialog = 3,
  BuyZeniDialog = 5,
  MessageWithOptionDialog = 6,
  BuyDiamondDialog = 7,
  BuyStarterPackDialog = 8,
  YesNoDialog = 9,
  BoosterDialog = 10,
  AchievementDialog = 11,
  RatingDialog = 20,
  NoelPackDialog = 22,
  NoelGiftDialog = 23,
  PopupShowReward = 24,
  PopupIAP = 25,
  PopupBuyPacks = 26,
  PopupConvert = 27,
  PopupRemoveAds = 28,
  PopupPackMoney = 29,
  PopupCardHeroSale = 30,
  PopupPackChap1 = 31,
  PopupUnlock = 32,
  PopupInforRank = 33,
  PopupSuperSale = 34,
  PopupHeroSale = 35,
  PopupShowCardHero = 36,
  MessageShopViewDialog = 37,
  BuyBoosterDialog = 38,
  SettingView = 39,
  PackCombo = 40,
  PopupRankup = 41,
  PopupLife = 42,
  PopupTicketSpin = 43,
  // Spelt with a small p, while its template is "PopupTalent".
  popupTalent = 44,
  OnlineAndFreeDialog = 45,
  BoosterDialog3vs3 = 46
};

std::string_view NameOf(DialogIndex index);
// Its template under ui/Dialog; empty for an index that has none.
std::string_view TemplateNameOf(DialogIndex index);

}  // namespace ember
