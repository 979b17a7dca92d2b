// The stored records that the seeds start from, a new, a mid-game and a late one, and the one rule of every record the
// game stores: no balance below nothing. Both read and write the store of the driver's game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ember {
class Driver;
}

namespace ember::monkey {

// The three kinds of device that the monkey starts from.
enum class Start { New, MidGame, Late };

// By the seed's remainder by three.
Start StartOf(std::uint32_t seed);

// Writes what the game would have stored by then, before the game is launched: the later two have the levels before
// theirs won on easy, heroes, currencies and days played.
void StoreStart(Driver& game, Start start);

// The first balance of the stored record that is below nothing, told as a problem; nothing when there is none or no
// record yet. Opens the store when the game is not running.
std::optional<std::string> FindDebt(Driver& game);

}  // namespace ember::monkey
