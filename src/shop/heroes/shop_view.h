// The hero screen: browse the roster, unlock and level heroes, start an evolution and pick the one to fight with. The
// carousel's selection is its only state.
#pragma once

#include <string>
#include <vector>

#include "core/game_enums.h"
#include "shop/heroes/hero_ui_manager.h"
#include "shop/heroes/infor_hero.h"
#include "shop/heroes/shop_item.h"
#include "shop/heroes/unlock_stats.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/view.h"

namespace ember {

class ShopView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Refresh() override;
  void Localize() override { Refresh(); }
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void BindHandlers(Binder& fields);
  void OnCreate() override;

  int Selected() const { return magnetic->Selected(); }
  void MarkSelectedTile();
  void OnSelectItem();
  Routine IEWaitScrolling();

  void ShowUnlockOffers(int id);
  void ShowLevelOffer(int id);
  void ShowEvolution(const HeroDataRecord& hero);

  void UnlocFighter(CurrencyType currencyType);
  void OnUpgradeHero();
  void OnRankup();
  void OnSelectHero();
  void PlayEffect(std::string_view animation);
  void OnEventFxUpgrade(std::string_view animation);

  Ref<Node> tfButtonBack, tfInfor, magnetic43, rectName, tfCharacterui, tfFxupdate, tfHeroSelect;
  Ref<ClipAnimation> clips;
  Ref<Carousel> magnetic;
  std::vector<Ref<ShopItem>> shopItems;
  Ref<Text> txtName;
  InforHero inforHero;
  Ref<HeroUIManager> heroUI;
  Ref<UnlockStats> stats;
  Ref<Node> objButtonSelect;

  Ref<FragmentBar> obj_fragment;
  Ref<Node> btnBuy, btnBuyFragment, btnUnlockTicket, btnUnlockInDaily, objTicketHint, objDailyHint;
  Ref<Text> txtGemUnlock, txtTicketUnlock, txtButtonUnlockFragment;
  Ref<Image> imgButtonUnlockFragment;
  std::string sprite_unlock_default, sprite_unlock_highlight;

  Ref<Node> btnUpgrade, objMastered;
  Ref<Text> txtCostUpgrade;
  Ref<Image> imgUpgradeCurrency;
  std::vector<std::string> iconCurrencys;  // Coins, and any other.

  Ref<Node> btnRankup, objRankUpVideo, objTopRank;
  Ref<FragmentBar> stoneProgress;
  Ref<Image> imgStoneIcon;

  Ref<Skeleton> fxUpgrade;
  Ref<Node> objBlackPanel;
  Ref<Node> objStale;  // Covers the buttons while they still show the prices of the hero before.
  Ref<TutorialView1> tutorialView;
  bool isScrolling = false;
};

}  // namespace ember
