/*
 * Keeps the aura's skeleton switched off until OnShow starts the looping clip of the given rank.
 */
#include "battle/fx_hero.h"

#include "core/game_enums.h"
#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"

namespace ember {

void FxHero::Bind(Binder& fields) {
  skeleton = GetNode().GetInChildren<Skeleton>();
  if (skeleton) skeleton->SetEnabled(false);
  if (fields.Value("anim_rank", anim_rank)) return;
  for (int rank = 0; rank < kRankCount; ++rank) anim_rank.push_back(fmt::format("rank{}", rank));
}

void FxHero::OnShow(int rank) {
  if (!skeleton) return;
  skeleton->SetEnabled(true);
  // The rank indexes the list directly, and at() throws when the list has no entry for it.
  skeleton->Loop(anim_rank.at(rank));
}

}  // namespace ember
