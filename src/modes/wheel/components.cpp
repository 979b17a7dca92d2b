/*
 * Makes the wheel's two component types known to the registry under their class names.
 */
#include "modes/wheel/components.h"

#include "modes/wheel/casino_view.h"
#include "modes/wheel/featured_hero.h"

namespace ember {

void RegisterWheelComponents(ComponentRegistry& registry) {
  registry.Add<CasinoView>("CasinoView");
  registry.Add<FeaturedHero>("FeaturedHero");
}

}  // namespace ember
