/*
 * Turns heroes' numbers and ranks into coloured rich text and writes them into widgets that the
 * caller passes in. It keeps no state, so a change here shows in each dialog and panel that calls
 * it.
 */
#include "shop/heroes/hero_texts.h"

#include "core/game_manager.h"
#include "engine/resources/parse.h"
#include "ui/dialog_manager.h"
#include "ui/params/message_params.h"

namespace ember {

std::string_view RankName(ERank rank) { return ChoiceName(ToInt(rank), kRankNames); }

std::string StatText(int value, std::string_view gain) {
  return fmt::format("<color=#00e4fe>{}</color> <color=#75FA59>{}</color>", value, gain);
}

void ShowLevelAndRank(Text& text, Image& badge, int level, int cap, ERank rank) {
  text.SetText(fmt::format("{} {}/{}", Localized("Heroes.Level"), level + 1, cap));
  text.tint = GameManager::I().color_Rank.at(ToInt(rank));
  badge.SetSprite(GameManager::I().spriteRanks.at(ToInt(rank)));
}

// The balance only picks the tint. Having exactly the price counts as enough: 400 held for a price
// of 400 stays white, 399 turns red.
void ShowPrice(Text& text, int price, int balance) {
  text.SetText(price);
  text.tint = balance >= price ? Color{1, 1, 1, 1} : Color{1, 0, 0, 1};
}

void ShowFragmentShortfall(int held, int needed) {
  const std::string message = Format(LocalizeLabel{"Heroes.NotiValue"}.Resolve(), Localized("Heroes.Fragment"));
  DialogManager::Show(DialogIndex::MessageShopViewDialog, MessageShopViewDialogParams{held, needed, message});
}

}  // namespace ember
