/*
 * Previews the coming fight and, in OnNext, starts it or goes on to another. BoosterDialogParams
 * steer both: with none, or with WORLDMAP, the game is launched directly; REPLAY and NEXT set up
 * the level or its opponent and then leave the battle. Title and rewards both take their level
 * from ComingLevel, so they agree.
 */
#include "modes/boosters/booster_dialog.h"

#include "core/game_manager.h"
#include "core/play_state.h"
#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "modes/campaign/fight_title.h"
#include "modes/campaign/select_level_group.h"
#include "ui/view_index.h"

namespace ember {
namespace {

using EType = BoosterDialogParams::EType;

bool InCampaign() { return GameManager::I().gameMode == GameMode::VERSUS; }

// Fills ListEnemyId for the selected map as a side effect when it is empty, so later calls reuse
// it.
int OpponentOfSelectedLevel() {
  PlayState& state = PlayState::I();
  // Straight after the tutorial no chapter map has been loaded yet.
  if (state.ListEnemyId.empty()) state.ListEnemyId = SelectLevelGroup::OpponentsOf(state.MapSelected);
  return state.ListEnemyId.at(state.LevelSelected);
}

}  // namespace

void BoosterDialog::Bind(Binder& fields) {
  BoosterDialogBase::Bind(fields);
  fields.Child("txtLevel", txtLevel);
  fields.Child("txtRewardCoin", txtRewardCoin);
  fields.Child("txtRewardGem", txtRewardGem);
  fields.Child("txtRewardHero", txtRewardHero);
  fields.Child("objInfoStar", objInfoStar);
  fields.Child("objLayoutReward", objLayoutReward);
  fields.Child("objTournament", objTournament);
  fields.Child("objRewardCoin", objRewardCoin);
  fields.Child("objRewardGem", objRewardGem);
  fields.Child("objRewardHero", objRewardHero);
}

// A victory has moved the selection on, so a replay brings its own level.
CampaignLevel BoosterDialog::ComingLevel() const {
  const auto* from = arguments.Find<BoosterDialogParams>();
  if (from && from->eType == EType::REPLAY) return {from->PrevLevel, from->PrevMap};
  return {PlayState::I().LevelSelected, PlayState::I().MapSelected};
}

// In the campaign dif 0 costs 5 lives and dif 1 costs 7.
int BoosterDialog::LifeSpend() const { return InCampaign() ? GameManager::I().dif * 2 + 5 : kLivesOutsideCampaign; }

void BoosterDialog::Localize() { txtLevel->SetText(InCampaign() ? LevelTitle(ComingLevel()) : RoundTitle()); }

void BoosterDialog::WalkIn() {
  BoosterDialogBase::WalkIn();
  objInfoStar->SetActive(InCampaign());
  objLayoutReward->SetActive(InCampaign());
  objTournament->SetActive(!InCampaign());
  if (!InCampaign()) return;

  const GameManager& game = GameManager::I();
  const auto [level, map] = ComingLevel();
  // A card with amount 0 is hidden, so only the rewards this level gives are seen.
  const auto preview = [](Node& card, Text& label, int amount, std::string_view prefix = {}) {
    card.SetActive(amount > 0);
    label.SetText(fmt::format("{}{}", prefix, amount));
  };
  preview(*objRewardCoin, *txtRewardCoin, game.GetCoinReward(level, map));
  preview(*objRewardGem, *txtRewardGem, game.GetGemReward(level, map));
  preview(*objRewardHero, *txtRewardHero, game.GetHeroReward(level, map), "x");
}

void BoosterDialog::OnNext() {
  if (!CheckLives()) return;
  const auto* from = arguments.Find<BoosterDialogParams>();
  // Going back to the map starts no fight, so it costs no lives.
  const bool toCarousel = from && from->eType == EType::NEXT && from->isBackToWorldMap;
  if (!toCarousel) SpendLives();
  Close();

  GameManager& game = GameManager::I();
  // A dialog opened without parameters counts as WORLDMAP. Past this return, from is not null.
  if (!from || from->eType == EType::WORLDMAP) {
    LogInfo("no ads");
    return game.OnPlay();
  }
  if (toCarousel) {
    game.ClearToMenu(ViewIndex::SelectMapView);
    return LeaveBattle();
  }
  if (from->eType == EType::REPLAY) {
    // The replayed level is written back so that the selection matches the fight; npc is left as
    // it was.
    PlayState::I().LevelSelected = from->PrevLevel;
    PlayState::I().MapSelected = from->PrevMap;
  } else {
    // The selection already points at the next level, but npc still has to be looked up for it.
    game.npc = OpponentOfSelectedLevel();
  }
  game.ResetVernusMatch();
  LeaveBattle();
}

}  // namespace ember
