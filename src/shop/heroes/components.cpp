#include "shop/heroes/components.h"

#include "shop/heroes/character_item.h"
#include "shop/heroes/fragment_bar.h"
#include "shop/heroes/hero_ui_manager.h"

namespace ember {

void RegisterHeroComponents(ComponentRegistry& registry) {
  registry.Add<HeroUIManager>("HeroUIManager");
  registry.Add<FragmentBar>("FragmentBar");
  registry.Add<CharacterItem>("CharacterItem");
}

}  // namespace ember
