// A hero's figure in the interface, in the skin of one of its evolutions and the aura of a rank:
// <Node extends="heroes/Model" scale="6"/>, 64 units tall at scale 1, with its feet at its position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton.h"

namespace ember {

class HeroUIManager final : public Component {
 public:
  // `own` loads the hero's own model instead of the one that all heroes share. Only OnShow activates the node.
  void OnShow(int idHero, bool own = true);
  void OnShowNextRank(int idHero, bool own = true);
  void OnShowRankMax(int idHero);
  // `rank_skin` counts evolutions. The second form keeps the loaded model, and takes the aura's rank.
  void OnShowRank(int idHero, int rank_skin);
  void OnShowRank(int idHero, int rank_anim, int rank_skin);

  void Perform(std::string_view animation);  // Once, and then the figure stands as before.

  void Bind(Binder& fields) override;

 private:
  void ShowEvolution(int idHero, int evolution, bool own);

  Ref<Skeleton> skeleton, aura;
  std::string animHero = "animation";
  std::vector<std::string> anim;  // The aura's, by rank.
  std::string loadedModel;
};

}  // namespace ember
