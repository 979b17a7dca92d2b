// The way into the tournament, from the main menu and from the arena.
#pragma once

namespace ember {

bool IsTournamentOpen();
void EnterTournament();  // While it is not open, this says what opens it.

}  // namespace ember
