/*
 * Draws a hero by turning an evolution number into a model, a skin and an aura. The public calls
 * choose the evolution, ShowEvolution loads the model if it differs, and the three-argument
 * OnShowRank then dresses it.
 */
#include "shop/heroes/hero_ui_manager.h"

#include "data/config_data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void HeroUIManager::Bind(Binder& fields) {
  fields.Child("modelFigure", skeleton);
  fields.Child("modelAura", aura);
  fields.Value("animHero", animHero);
  fields.Required("anim", anim);
}

void HeroUIManager::OnShow(int idHero, bool own) {
  SetActive(true);
  ShowEvolution(idHero, HeroRecord(idHero).getRank_Upped(), own);
}

void HeroUIManager::OnShowNextRank(int idHero, bool own) {
  ShowEvolution(idHero, HeroRecord(idHero).getRank_Upped() + 1, own);
}

void HeroUIManager::OnShowRankMax(int idHero) { OnShowRank(idHero, HeroRecord(idHero).getMaxRank_Upped()); }

void HeroUIManager::OnShowRank(int idHero, int rank_skin) {
  SetActive(true);
  ShowEvolution(idHero, rank_skin, true);
}

// What plays already goes on, so that a redraw does not make the figure jump.
void HeroUIManager::OnShowRank(int idHero, int rank_anim, int rank_skin) {
  skeleton->SetSkin(HeroRecord(idHero).skin_name.at(rank_skin));
  if (!skeleton->IsPlaying()) skeleton->Loop(animHero);
  // The checked at() runs first on every call, so the unchecked anim[rank_anim] after it is within
  // range.
  if (aura->Current() != anim.at(rank_anim)) aura->Loop(anim[rank_anim]);
}

void HeroUIManager::Perform(std::string_view animation) { skeleton->Play(animation).ThenLoop(animHero); }

// The evolution indexes both the skins and `ranks`, whose entry picks the aura. Comparing with
// loadedModel spares a reload when only the skin changes.
void HeroUIManager::ShowEvolution(int idHero, int evolution, bool own) {
  const std::string model = "ui/HeroDataAsset/" + (own ? std::to_string(idHero) : "All");
  if (model != loadedModel) skeleton->Load(model);
  loadedModel = model;
  OnShowRank(idHero, ToInt(HeroRecord(idHero).ranks.at(evolution)), evolution);
}

}  // namespace ember
