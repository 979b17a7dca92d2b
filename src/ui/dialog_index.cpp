/*
 * Looks up a dialog's name and its template's name in one table, which both functions search by
 * index. DialogManager::Show finds the instance by the template's name and writes the other one to
 * the log.
 */
#include "ui/dialog_index.h"

namespace ember {
namespace {

struct Row {
  DialogIndex index;
  std::string_view name;
  // A row with only two values leaves this empty, and TemplateNameOf then falls back to `name`.
  std::string_view templateName;  // Where it is not the name.
};

// Rows are matched by index, so their order is free. An enumerator without a row still compiles,
// but it has no template and is logged as "None".
constexpr Row kRows[] = {
    {DialogIndex::MessageDialog, "MessageDialog"},
    {DialogIndex::ExitGameDialog, "ExitGameDialog"},
    {DialogIndex::BuyZeniDialog, "BuyZeniDialog"},
    {DialogIndex::MessageWithOptionDialog, "MessageWithOptionDialog"},
    {DialogIndex::BuyDiamondDialog, "BuyDiamondDialog"},
    {DialogIndex::BuyStarterPackDialog, "BuyStarterPackDialog"},
    {DialogIndex::YesNoDialog, "YesNoDialog"},
    {DialogIndex::BoosterDialog, "BoosterDialog"},
    {DialogIndex::AchievementDialog, "AchievementDialog"},
    {DialogIndex::RatingDialog, "RatingDialog"},
    {DialogIndex::NoelPackDialog, "NoelPackDialog"},
    {DialogIndex::NoelGiftDialog, "NoelGiftDialog"},
    {DialogIndex::PopupShowReward, "PopupShowReward"},
    {DialogIndex::PopupIAP, "PopupIAP"},
    {DialogIndex::PopupBuyPacks, "PopupBuyPacks", "BuyPackDialog"},
    {DialogIndex::PopupConvert, "PopupConvert"},
    {DialogIndex::PopupRemoveAds, "PopupRemoveAds"},
    {DialogIndex::PopupPackMoney, "PopupPackMoney"},
    {DialogIndex::PopupCardHeroSale, "PopupCardHeroSale"},
    {DialogIndex::PopupPackChap1, "PopupPackChap1"},
    {DialogIndex::PopupUnlock, "PopupUnlock"},
    {DialogIndex::PopupInforRank, "PopupInforRank", "InforRankDialog"},
    {DialogIndex::PopupSuperSale, "PopupSuperSale", "PopupSUPEROFFER"},
    {DialogIndex::PopupHeroSale, "PopupHeroSale"},
    {DialogIndex::PopupShowCardHero, "PopupShowCardHero"},
    {DialogIndex::MessageShopViewDialog, "MessageShopViewDialog"},
    {DialogIndex::BuyBoosterDialog, "BuyBoosterDialog"},
    {DialogIndex::SettingView, "SettingView"},
    {DialogIndex::PackCombo, "PackCombo"},
    {DialogIndex::PopupRankup, "PopupRankup"},
    {DialogIndex::PopupLife, "PopupLife"},
    {DialogIndex::PopupTicketSpin, "PopupTicketSpin"},
    {DialogIndex::popupTalent, "popupTalent", "PopupTalent"},
    {DialogIndex::OnlineAndFreeDialog, "OnlineAndFreeDialog"},
    {DialogIndex::BoosterDialog3vs3, "BoosterDialog3vs3"},
};

}  // namespace

// Not fit for finding a template: PopupSuperSale gives "PopupSuperSale" here, but
// "PopupSUPEROFFER" from TemplateNameOf. The view points into a string literal, so it stays valid
// for the whole run.
std::string_view NameOf(DialogIndex index) {
  for (const Row& row : kRows)
    if (row.index == index) return row.name;
  return "None";
}

std::string_view TemplateNameOf(DialogIndex index) {
  for (const Row& row : kRows)
    if (row.index == index) return row.templateName.empty() ? row.name : row.templateName;
  // Empty, unlike the "None" of NameOf, so that it cannot pass for the name of a template.
  return {};
}

}  // namespace ember
