/*
 * Registers the store dialog, its tabs and the two kinds of card they use. Each is entered under
 * the exact name of its type, so renaming a type means looking after its string as well.
 */
#include "shop/purchase/components.h"

#include "shop/purchase/popup_iap.h"
#include "shop/purchase/tab_chest_common.h"
#include "shop/purchase/tab_chest_epic.h"
#include "shop/purchase/tab_coins.h"
#include "shop/purchase/tab_gems.h"
#include "shop/purchase/tab_packs.h"

namespace ember {

void RegisterPurchaseComponents(ComponentRegistry& registry) {
  registry.Add<PopupIAP>("PopupIAP");
  registry.Add<TabPacks>("TabPacks");
  registry.Add<TabGems>("TabGems");
  registry.Add<TabCoins>("TabCoins");
  registry.Add<TabChestCommon>("TabChestCommon");
  registry.Add<TabChestEpic>("TabChestEpic");
  registry.Add<PackCard>("PackCard");
  registry.Add<FreeVideoCard>("FreeVideoCard");
}

}  // namespace ember
