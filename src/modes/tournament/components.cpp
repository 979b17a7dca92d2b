/*
 * Registers the tournament's five component types. Each is known to the registry by its string,
 * and two of these are spelled "Tounament" like their classes, so a lookup has to use that
 * spelling.
 */
#include "modes/tournament/components.h"

#include "engine/scene/registry.h"
#include "modes/tournament/champion_panel.h"
#include "modes/tournament/popup_win_tournament.h"
#include "modes/tournament/prize_ladder.h"
#include "modes/tournament/tounament_node.h"
#include "modes/tournament/tounament_view.h"

namespace ember {

void RegisterTournamentComponents(ComponentRegistry& registry) {
  registry.Add<ChampionPanel>("ChampionPanel");
  registry.Add<PopupWinTournament>("PopupWinTournament");
  registry.Add<PrizeLadder>("PrizeLadder");
  registry.Add<TounamentNode>("TounamentNode");
  registry.Add<TounamentView>("TounamentView");
}

}  // namespace ember
