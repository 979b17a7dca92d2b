// The monkey's walks with purpose: as a player who knows the way, from the menus by taps to a fight of one of the
// modes or to a hero's ranks. They draw from the seed's own random numbers, so a seed repeats its walks.
#pragma once

namespace ember {
class Driver;
class Random;
}  // namespace ember

namespace ember::monkey {

// On the main scene only, not in a fight or the lessons: walks home and then one of the ways, drawn from `whim`. A
// way that is closed to this player (a locked level, too few heroes) leaves them where it ended.
void Journey(Driver& game, Random& whim);

}  // namespace ember::monkey
