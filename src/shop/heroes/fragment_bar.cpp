/*
 * Shows an amount held against an amount needed and reports whether it suffices. For a hero, the
 * need depends on whether it is locked.
 */
#include "shop/heroes/fragment_bar.h"

#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

int FragmentsNeeded(int hero) {
  if (!HeroRecord(hero).getUnlocked()) return UpgradeCosts().GetFragmentUnlock(hero).value;
  // During the tutorial one fragment is enough for any unlocked hero.
  return PlayState::I().isTutorial ? 1 : UpgradeCosts().GetFragmentUpgrade(hero);
}

}  // namespace

void FragmentBar::Bind(Binder& fields) {
  fields.Child("img_progressFragment", img_progressFragment);
  fields.Child("txt_progress", txt_progress);
  fields.Required("sprite_progress", sprite_progress);
}

bool FragmentBar::Show(int held, int needed) {
  const bool enough = held >= needed;
  img_progressFragment->SetSprite(sprite_progress.at(enough ? 0 : 1));
  // 3 of 12 fills a quarter. A need of zero counts as enough and never reaches the division.
  img_progressFragment->fill = enough ? 1 : Clamp01(static_cast<float>(held) / static_cast<float>(needed));
  txt_progress->SetText(fmt::format("{}/{}", held, needed));
  return enough;
}

bool FragmentBar::ShowHero(int hero) { return Show(DataManager::I().GetFragment(hero), FragmentsNeeded(hero)); }

}  // namespace ember
