// The numbering of the full-screen views.
#pragma once

#include <string_view>

namespace ember {

enum class ViewIndex : int {
  None = -1,
  EmptyView,
  MenuView,
  ArcadeView,
  VersusView,
  PrepareFightView,
  UnlockFighterView,
  SettingView,
  CreditView,
  PauseView,
  HelpView,
  SelectModeView,
  ShopView,
  RewardView,
  IAPShopView,
  TutorialView,
  CasinoView,
  SelectLevelView,
  StoryModeView,
  SelectMapView,
  TournamentView,
  ArenaView
};

std::string_view NameOf(ViewIndex index);
// Its template under ui/View; empty for an index that has none.
std::string_view TemplateNameOf(ViewIndex index);

}  // namespace ember
