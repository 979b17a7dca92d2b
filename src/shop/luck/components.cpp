#include "shop/luck/components.h"

#include "shop/luck/prize_wheel.h"

namespace ember {

void RegisterLuckComponents(ComponentRegistry& registry) { registry.Add<PrizeWheel>("PrizeWheel"); }

}  // namespace ember
