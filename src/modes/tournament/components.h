// The component types of the tournament.
#pragma once

namespace ember {

class ComponentRegistry;

void RegisterTournamentComponents(ComponentRegistry& registry);

}  // namespace ember
