/*
 * Registers the conversion components under strings equal to their class names. The string stands
 * apart from the type, so renaming a class alone leaves its registered name unchanged.
 */
#include "shop/convert/components.h"

#include "shop/convert/card_convert.h"
#include "shop/convert/card_hero.h"
#include "shop/convert/item_stone.h"
#include "shop/convert/merge_split_stone.h"
#include "shop/convert/popup_convert.h"

namespace ember {

void RegisterConvertComponents(ComponentRegistry& registry) {
  registry.Add<CardConvert>("CardConvert");
  registry.Add<CardHero>("CardHero");
  registry.Add<ItemStone>("ItemStone");
  registry.Add<MergeSplitStone>("MergeSplitStone");
  registry.Add<PopupConvert>("PopupConvert");
}

}  // namespace ember
