// Whether the player has the means to level up or unlock a hero: what lights the badges of the hero screen's buttons.
#pragma once

namespace ember {

// The hero is unlocked, and the fragments and the price of its next level are held.
bool CanAffordNextLevel(int hero);

// The menu asks for enough. The result popups ask for more than enough, and compare any price with the coins.
enum class Means { Enough, ToSpare };

bool CanImproveSomeHero(Means means = Means::Enough);

}  // namespace ember
