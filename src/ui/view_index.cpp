/*
 * Maps view indexes to their names, which also serve as template names.
 */
#include "ui/view_index.h"

#include <iterator>

namespace ember {
namespace {

// The order must match ViewIndex from EmptyView on, because NameOf uses the enum value as the
// position here.
constexpr std::string_view kNames[] = {
    "EmptyView",     "MenuView",       "ArcadeView",   "VersusView", "PrepareFightView", "UnlockFighterView",
    "SettingView",   "CreditView",     "PauseView",    "HelpView",   "SelectModeView",   "ShopView",
    "RewardView",    "IAPShopView",    "TutorialView", "CasinoView", "SelectLevelView",  "StoryModeView",
    "SelectMapView", "TournamentView", "ArenaView"};

}  // namespace

std::string_view NameOf(ViewIndex index) {
  // None is -1 and becomes a huge unsigned number here, so the one bounds test below also catches
  // negative indexes.
  const auto position = static_cast<std::size_t>(index);
  return position < std::size(kNames) ? kNames[position] : "None";
}

std::string_view TemplateNameOf(ViewIndex index) {
  return index == ViewIndex::None ? std::string_view() : NameOf(index);
}

}  // namespace ember
