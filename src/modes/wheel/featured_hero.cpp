/*
 * Picks a hero to offer for spin tickets, shows its figures, and unlocks it once enough tickets
 * are held. Choose settles ID_Hero, which the refresh and the unlock both read, so until it has
 * run they work on the default hero. While active, the panel also refreshes whenever the data
 * manager reports an item change.
 */
#include "modes/wheel/featured_hero.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "core/weighted_draw.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "fight/data/character_info.h"
#include "services/firebase_remote.h"
#include "shop/heroes/hero_ui_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/hero_params.h"

namespace ember {
namespace {

constexpr int kTicketPrice = 10;
constexpr Vec2 kSpinAlone{-160, 0};

// The weights are a copy, so zeroing the unlocked heroes leaves the bound list intact: {5, 3, 2}
// with hero 1 unlocked is drawn as {5, 0, 2}. A hero's ID is its index in the list.
int DrawLockedHero(std::vector<int> weights) {
  for (int hero = 0; hero < static_cast<int>(weights.size()); ++hero)
    if (HeroRecord(hero).getUnlocked()) weights[hero] = 0;
  return WeightedDraw(weights);
}

}  // namespace

void FeaturedHero::Bind(Binder& fields) {
  fields.Required("heroWeights", heroWeights);
  fields.Child("heroUI", heroUI);
  fields.Child("txtNameHero", txtNameHero);
  fields.Child("txtHP", txtHP);
  fields.Child("txtDmg", txtDmg);
  fields.Child("txtSpeed", txtSpeed);
  fields.Child("txtKI", txtKI);
  fields.Child("txtValueTicketCurrent", txtValueTicketCurrent);
  fields.Child("imgRank", imgRank);
  fields.Child("imgTickets", imgTickets);
  fields.Child("objMinato", objMinato);
  fields.Child("objGetMinato", objGetMinato);
  fields.Child("objBtnGetMinato", objBtnGetMinato);
  fields.Child("rtfSpin", rtfSpin);
  fields.Handler("UnlockMinato", [this] { UnlockMinato(); });
  // Kept before CheckMinato first moves the node; read later, it could be kSpinAlone.
  spinBesideHero = rtfSpin->position;
}

void FeaturedHero::OnActivate() {
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Subscribe(this, [this] { CheckMinato(); });
}

void FeaturedHero::OnDeactivate() {
  // The callback captures this object, so it must not stay subscribed.
  if (DataManager* data = DataManager::Existing()) data->OnItemChange.Unsubscribe(this);
}

void FeaturedHero::Choose() {
  const int preset = PlayState::I().IdFromShop;
  // Zero or less means no request, so hero 0 can come only from the draw.
  ID_Hero = preset > 0 ? preset : DrawLockedHero(heroWeights);

  const HeroDataRecord& hero = HeroRecord(ID_Hero);
  const CharacterInfo& info = CharacterInfo::OfHeroData(hero.levelData);
  const int cap = hero.getMaxLevel_RankCurrent();
  heroUI->OnShowRankMax(ID_Hero);
  imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(hero.getMaxRank())));
  txtNameHero->SetText(hero.name);
  txtHP->SetText(info.getMaxHP(cap));
  txtDmg->SetText(info.totalDamage(cap));
  txtSpeed->SetText(info.totalMoveSpeed(cap));
  txtKI->SetText(hero.rankup.MAX_KI.at(0));
}

void FeaturedHero::CheckMinato() {
  LogInfo("-------------------->>>check minato ");
  const bool onOffer = !HeroRecord(ID_Hero).getUnlocked() && !Remote().isLockFeature();
  const int tickets = DataManager::I().ticket_spin();
  objMinato->SetActive(onOffer);
  rtfSpin->position = onOffer ? spinBesideHero : kSpinAlone;
  objGetMinato->SetActive(tickets < kTicketPrice);
  objBtnGetMinato->SetActive(tickets >= kTicketPrice);
  // Without the cast, integer division would give 0 up to 9 tickets; with it 7 give 0.7, and 25
  // are clamped to 1.
  imgTickets->fill = Clamp01(static_cast<float>(tickets) / kTicketPrice);
  txtValueTicketCurrent->SetText(Localized("Wheel.Tickets", tickets));
}

void FeaturedHero::UnlockMinato() {
  DataManager& data = DataManager::I();
  if (data.ticket_spin() < kTicketPrice || HeroRecord(ID_Hero).getUnlocked()) return;
  PlayClick();
  // Unlocked before paying, so a refresh set off by the spending would already find the hero off
  // offer.
  HeroRecord(ID_Hero).setUnlocked();
  data.SpendTicketSpin(kTicketPrice, "CasinoView");
  DialogManager::Show(DialogIndex::PopupUnlock, PopupUnlockParams{.ID = ID_Hero});
}

}  // namespace ember
