// The four rounds as rising steps, each with the coins that it pays and a tick once the player has won it:
// <Node extends="tournament/Ladder"/>.
#pragma once

#include <array>
#include <vector>

#include "data/tournament_data.h"
#include "engine/text/text.h"

namespace ember {

class PrizeLadder final : public Component {
 public:
  static constexpr std::array<int, TournamentData::kRounds> rewards{1000, 2000, 3000, 4000};  // Coins.

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;

  std::vector<Ref<Text>> txtPrizes;
  std::vector<Ref<Node>> objWon;
};

}  // namespace ember
