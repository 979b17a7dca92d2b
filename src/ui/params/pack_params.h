// The argument of the pack dialog, DialogIndex::PopupBuyPacks, which credits its lines, and the contents of the packs.
#pragma once

#include <string>
#include <vector>

namespace ember {

struct BuyPackDialogParams {
  // LIFE comes last: no pack holds lives, but a reward that flies to the lives' counter is owed as one.
  enum class TypeItem { COIN, GEM, COMMON_KEY, EPIC_KEY, REMOVE_ADS, FREE_REVIVAL, STONE, HERO, TICKET_SPIN, LIFE };

  struct PackData {
    TypeItem item = TypeItem::COIN;
    int value = 0;
    int id = 0;  // Kind of stone, or hero.
  };

  static BuyPackDialogParams OnGetPackKey(std::string location, int chapter);
  static BuyPackDialogParams OnGetValue(std::string location, int gem, int coin);
  static BuyPackDialogParams OnGetValueScroll(std::string location, const std::vector<int>& ids,
                                              const std::vector<int>& values);
  static BuyPackDialogParams OnGetStarterPack(std::string location);
  static BuyPackDialogParams OnGetPackGem(std::string location);
  static BuyPackDialogParams OnGetPack10(std::string location);
  static BuyPackDialogParams OnGetPackRemoveAds(std::string location);

  std::vector<PackData> listData;
  std::string location;
};

}  // namespace ember
