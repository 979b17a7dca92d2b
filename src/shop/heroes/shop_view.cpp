/*
 * Runs the hero screen around one selected hero, the tile on which the carousel stands. Player
 * actions change the shared data first, and Refresh then redraws everything from that data, so no
 * widget holds state of its own that could drift. Scrolling puts the redraw off until the carousel
 * rests. Purchases add an effect on top, whose events drive the figure and lift the black panel.
 * Subscriptions made in Setup and WalkedIn are all dropped in WalkedOut.
 */
#include "shop/heroes/shop_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "data/hero_improvement.h"
#include "engine/scene/binder.h"
#include "engine/text/text_case.h"
#include "shop/heroes/hero_purchases.h"
#include "shop/heroes/hero_texts.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/hero_params.h"
#include "ui/this_platform.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kCalendarHero = 1;  // A daily gift, not for sale.

// Refresh compares `player` with the selected hero to mark the tile and hide the select button, so
// callers redraw afterwards.
void FightWith(int hero) {
  GameManager::I().player = hero;
  GameManager::I().cachePlayerStory = hero;
}

}  // namespace

void ShopView::Bind(Binder& fields) {
  View::Bind(fields);
  // The stats panel is a plain member and no component, so it has to find its widgets through this
  // view's binder.
  inforHero.Bind(fields);
  fields.Sibling(clips);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("tfInfor", tfInfor);
  fields.Child("magnetic43", magnetic43);
  fields.Child("rectName", rectName);
  fields.Child("tfCharacterui", tfCharacterui);
  fields.Child("tfFxupdate", tfFxupdate);
  fields.Child("tfHeroSelect", tfHeroSelect);
  fields.Child("magnetic", magnetic);
  fields.Children("shopItems", shopItems, kHeroCount);
  fields.Child("txtName", txtName);
  fields.Child("heroUI", heroUI);
  fields.Child("stats", stats);
  fields.Child("objButtonSelect", objButtonSelect);

  fields.Child("obj_fragment", obj_fragment);
  fields.Child("btnBuy", btnBuy);
  fields.Child("btnBuyFragment", btnBuyFragment);
  // The same child is bound a second time: above as the node to show or hide, here as the image
  // whose sprite changes.
  fields.Child("btnBuyFragment", imgButtonUnlockFragment);
  fields.Child("btnUnlockTicket", btnUnlockTicket);
  fields.Child("btnUnlockInDaily", btnUnlockInDaily);
  fields.Child("objTicketHint", objTicketHint);
  fields.Child("objDailyHint", objDailyHint);
  fields.Child("txtGemUnlock", txtGemUnlock);
  fields.Child("txtTicketUnlock", txtTicketUnlock);
  fields.Child("txtButtonUnlockFragment", txtButtonUnlockFragment);
  fields.Required("sprite_unlock_default", sprite_unlock_default);
  fields.Required("sprite_unlock_highlight", sprite_unlock_highlight);

  fields.Child("btnUpgrade", btnUpgrade);
  fields.Child("objMastered", objMastered);
  fields.Child("txtCostUpgrade", txtCostUpgrade);
  fields.Child("imgUpgradeCurrency", imgUpgradeCurrency);
  fields.Required("iconCurrencys", iconCurrencys);
  fields.Child("btnRankup", btnRankup);
  fields.Child("objRankUpVideo", objRankUpVideo);
  fields.Child("objTopRank", objTopRank);
  fields.Child("stoneProgress", stoneProgress);
  fields.Child("imgStoneIcon", imgStoneIcon);

  fields.Child("fxUpgrade", fxUpgrade);
  fields.Child("objBlackPanel", objBlackPanel);
  fields.Child("objStale", objStale);
  fields.Child("tutorialView", tutorialView);
  BindHandlers(fields);
}

void ShopView::BindHandlers(Binder& fields) {
  fields.Handler("OnUnlockByGems", [this] { UnlocFighter(CurrencyType::GEM); });
  fields.Handler("OnUnlockByFragments", [this] { UnlocFighter(CurrencyType::FRAGMENT); });
  fields.Handler("OnUnlockByTickets", [this] { UnlocFighter(CurrencyType::TICKET_SPIN); });
  fields.Handler("OnUnlockInDaily", [this] {
    DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{}, [this] { Refresh(); });
  });
  fields.Handler("OnUpgradeHero", [this] { OnUpgradeHero(); });
  fields.Handler("OnRankup", [this] { OnRankup(); });
  fields.Handler("OnSelectHero", [this] { OnSelectHero(); });
  fields.Handler("OnShowInfoRank", [this] {
    PlayClick();
    DialogManager::Show(DialogIndex::PopupInforRank, InforRankParams{Selected()});
  });
  fields.Handler("OnIAP", [] {
    PlaySound(MenuSoundIndex::CHOOSE);
    ShowStore(PopupIapParams::TypePopup::CHEST);
  });
}

void ShopView::OnCreate() {
  LogInfo(".IsTablet() {}", ThisPlatform::IsTablet());
  tfButtonBack->position.x = ThisPlatform::IsIphoneX() ? 100 : 48;
  if (ThisPlatform::IsTablet()) {
    Node& carousel = magnetic->GetNode();
    carousel.scale = magnetic43->scale;
    carousel.position = magnetic43->position;
    carousel.size = magnetic43->size;
    stats->GetNode().SetScale(0.9f);
    tfInfor->SetScale(0.8f);
    tfInfor->position.x = -207;
    rectName->position = {172, -59};
  } else if (ThisPlatform::IsIphoneX()) {
    tfInfor->position.x = -317;
    tfCharacterui->position = {500, -260};
    tfFxupdate->position = {500, 75};
    tfHeroSelect->position = {270, -102};
  }
}

void ShopView::Setup(const ViewParams& params) {
  View::Setup(params);
  objBlackPanel->SetActive(false);
  fxUpgrade->SetActive(false);
  // The jump comes before the subscription, so that opening the screen does not set off the sound
  // and the scroll wait of OnSelectItem. The tile is therefore marked by hand below.
  magnetic->JumpTo(GameManager::I().player);
  magnetic->onSelectionChanged.Subscribe(this, [this](int) { OnSelectItem(); });
  MarkSelectedTile();
}

void ShopView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::SHOP); }

void ShopView::WalkedIn() {
  fxUpgrade->onEvent.Subscribe(this,
                               [this](std::string_view animation, std::string_view) { OnEventFxUpgrade(animation); });
  fxUpgrade->onComplete.Subscribe(this, [this](std::string_view animation) {
    // The effect's first animation completes too, but the panel must stay until the "end" that
    // PlayEffect queues behind it.
    if (animation == "end") objBlackPanel->SetActive(false);
  });
  DataManager::I().OnItemChange.Subscribe(this, [this] { Refresh(); });
  Refresh();
  if (CanAffordNextLevel(0)) tutorialView->Arm();
  // Needs the Refresh above, which decides through ShowLevelOffer whether the upgrade button is
  // active.
  if (btnUpgrade->ActiveSelf()) tutorialView->OnShow();
}

void ShopView::WalkedOut() {
  magnetic->onSelectionChanged.Unsubscribe(this);
  fxUpgrade->onEvent.Unsubscribe(this);
  fxUpgrade->onComplete.Unsubscribe(this);
  DataManager::I().OnItemChange.Unsubscribe(this);
}

// While the tutorial runs, leaving advances it and goes on to the map in VERSUS mode instead of
// returning to the previous view.
void ShopView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  if (!tutorialView->isTutorialRunning())
    return ViewManager::BehindCurtain([] { ViewManager::SwitchPrevious(ViewIndex::SelectLevelView); });
  tutorialView->OnNextTutorial();
  GameManager::I().gameMode = GameMode::VERSUS;
  ViewManager::SwitchBehindCurtain(ViewIndex::SelectMapView);
}

void ShopView::MarkSelectedTile() {
  // Clearing every tile first means that nobody has to remember which one was marked before.
  for (ShopItem* tile : shopItems) tile->OnUnSelectedCard();
  shopItems.at(Selected())->OnSelectedCard();
}

// Each change of selection gets its sound and mark at once, but the costly redraw waits. If three
// changes arrive while isScrolling is set, they share one IEWaitScrolling and so one Refresh.
void ShopView::OnSelectItem() {
  PlaySound(MenuSoundIndex::CHAR_SELECTED);
  MarkSelectedTile();
  if (!isScrolling) Start(IEWaitScrolling());
}

Routine ShopView::IEWaitScrolling() {
  isScrolling = true;
  objStale->SetActive(true);
  clips->Play("Leave");
  // The loop tests after waiting, so at least one frame passes even if the carousel is already at
  // rest. Selected() is read only afterwards, in Refresh, and so gives the final tile.
  do {
    co_await Seconds(0);
  } while (magnetic->IsMoving());
  Refresh();
  clips->Play("Arrive");
}

// Safe to repeat at any time, as it only reads the data; the figure keeps its running loop. It
// also ends the stale state that IEWaitScrolling began.
void ShopView::Refresh() {
  isScrolling = false;
  objStale->SetActive(false);
  for (int tile = 0; tile < kHeroCount; ++tile) shopItems[tile]->OnShow(tile);

  const int id = Selected();
  const HeroDataRecord& hero = HeroRecord(id);
  txtName->SetText(hero.name);
  objButtonSelect->SetActive(hero.getUnlocked() && GameManager::I().player != id);
  ShowUnlockOffers(id);
  ShowLevelOffer(id);
  ShowEvolution(hero);
  inforHero.OnShowInfor(id);
  heroUI->OnShow(id);
  stats->OnShow(id);
}

// An owned hero gets no offer. A locked one priced in tickets shows the ticket button, the
// calendar hero shows the daily one, and just the remaining heroes can be bought with gems or
// fragments.
void ShopView::ShowUnlockOffers(int id) {
  const Cost gems = UpgradeCosts().GetGemUnlock(id), fragments = UpgradeCosts().GetFragmentUnlock(id);
  const bool locked = !HeroRecord(id).getUnlocked();
  const bool byTickets = locked && gems.currencyType == CurrencyType::TICKET_SPIN;
  const bool byCalendar = locked && id == kCalendarHero;
  for (Node* node : {btnUnlockTicket, objTicketHint}) node->SetActive(byTickets);
  for (Node* node : {btnUnlockInDaily, objDailyHint}) node->SetActive(byCalendar);
  const bool forSale = locked && !byTickets && !byCalendar;
  for (Node* node : {btnBuy, btnBuyFragment}) node->SetActive(forSale);
  obj_fragment->SetActive(forSale);
  obj_fragment->Show(DataManager::I().GetFragment(id), fragments.value);
  txtGemUnlock->SetText(gems.value);
  // GetGemUnlock returns one price whose currency may be gems or tickets. Both labels get the
  // number, and the visibility set above decides which is seen.
  txtTicketUnlock->SetText(gems.value);

  // With a total level of 12 and a requirement of 15, the button names the level to reach instead
  // of offering the unlock. Only its text and sprite change here; it stays active.
  const bool gated = GameManager::I().GetTotalLevel() < fragments.LevelRequire;
  txtButtonUnlockFragment->SetText(
      ToUpper(gated ? Localized("Heroes.Level") + " " + ChapterLevelLabel(fragments.LevelRequire)
                    : Localized("Heroes.Unlock")));
  imgButtonUnlockFragment->SetSprite(gated ? sprite_unlock_default : sprite_unlock_highlight);
}

void ShopView::ShowLevelOffer(int id) {
  const HeroDataRecord& hero = HeroRecord(id);
  btnUpgrade->SetActive(hero.isShowUpgrade());
  // Ownership is tested as well, since a locked hero may have no upgrade to show either and is not
  // mastered.
  objMastered->SetActive(hero.getUnlocked() && !hero.isShowUpgrade());
  if (!hero.isShowUpgrade()) return;
  const Cost cost = UpgradeCosts().GetCostUpgrade(id).GetCoin();
  // Any currency other than ZENIE is treated as gems, both for the balance and for the icon, so
  // iconCurrencys must hold the coin first and the gem second.
  const bool inCoins = cost.currencyType == CurrencyType::ZENIE;
  ShowPrice(*txtCostUpgrade, cost.value, inCoins ? DataManager::I().zeni() : DataManager::I().diamond());
  imgUpgradeCurrency->SetSprite(iconCurrencys.at(inCoins ? 0 : 1));
}

void ShopView::ShowEvolution(const HeroDataRecord& hero) {
  const bool canEvolve = hero.isShowRankup();
  const int stone = hero.IDStoneRequire();  // -1 at the lowest rank, which has no stone.
  LogInfo("idStone_ {}", stone);
  btnRankup->SetActive(canEvolve);
  objTopRank->SetActive(hero.isShowUpgrade() && !canEvolve);
  objRankUpVideo->SetActive(hero.isRankUpVideo());
  stoneProgress->SetActive(canEvolve && stone >= 0);
  // Returning here keeps -1 from reaching GetStone and the sprite lookup.
  if (!canEvolve || stone < 0) return;
  stoneProgress->Show(DataManager::I().GetStone(stone), hero.ValueStoneRequire());
  imgStoneIcon->SetSprite(GameManager::I().spritesStone.at(stone));
}

// A refused purchase has already told the player why, so nothing more happens. Otherwise the new
// hero becomes the fighter before the redraw, which then shows its tile as fighting and leaves out
// the select button.
void ShopView::UnlocFighter(CurrencyType currencyType) {
  if (!BuyHero(Selected(), currencyType)) return;
  PlaySound(MenuSoundIndex::UNLOCK);
  FightWith(Selected());
  Refresh();
  PlayEffect("uprank");
}

// The tutorial advances whether or not the level is bought. OnRankup is handed over for a hero
// whose rank has no level left, which BuyLevel sends to the evolve dialog.
void ShopView::OnUpgradeHero() {
  tutorialView->OnNextTutorial();
  if (!BuyLevel(Selected(), [this] { OnRankup(); })) return;
  PlaySound(MenuSoundIndex::UPGRADE);
  Refresh();
  PlayEffect("update");
}

void ShopView::OnRankup() {
  PlayClick();
  // The callback redraws the screen, since the dialog may have changed the hero's rank and the
  // balances.
  DialogManager::Show(DialogIndex::PopupRankup, PopupRankupParams{Selected()}, [this] { Refresh(); });
}

void ShopView::OnSelectHero() {
  PlaySound(MenuSoundIndex::CHOOSE);
  FightWith(Selected());
  Refresh();
  heroUI->Perform("victory");
}

// The view has a clip of the same name as each animation of the effect.
void ShopView::PlayEffect(std::string_view animation) {
  // The panel goes down again in the onComplete handler from WalkedIn, so an effect must finish
  // with "end". The node is activated before it is told to play, because Setup leaves it inactive.
  objBlackPanel->SetActive(true);
  fxUpgrade->SetActive(true);
  fxUpgrade->Play(animation).Then("end");
  clips->Play(animation);
}

// Here `animation` is the one PlayEffect started: "uprank" after an unlock, "update" after a new
// level. The figure performs once and then returns to its loop.
void ShopView::OnEventFxUpgrade(std::string_view animation) {
  heroUI->OnShow(Selected());
  heroUI->Perform(animation == "uprank" ? "Tranform_2_2" : "victory");
}

}  // namespace ember
