/*
 * Fills the steps each time the ladder becomes active, so they show the bracket as it stands at
 * that moment.
 */
#include "modes/tournament/prize_ladder.h"

#include "data/data_manager.h"
#include "engine/scene/binder.h"

namespace ember {

void PrizeLadder::Bind(Binder& fields) {
  fields.Children("stepPrize", txtPrizes, TournamentData::kRounds);
  fields.Children("stepWon", objWon, TournamentData::kRounds);
}

void PrizeLadder::OnActivate() {
  for (int round = 0; round < TournamentData::kRounds; ++round) {
    const TournamentNodeData& first = DataManager::I().tournamentData.rounds[round].nodes[0];
    txtPrizes[round]->SetText(rewards[round]);
    // Both flags are needed: a win in the first slot earns a tick if the slot is the player's.
    objWon[round]->SetActive(first.isUser && first.isWin);
  }
}

}  // namespace ember
