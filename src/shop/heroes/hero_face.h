// A hero's portrait on the background of its rank, with the rank's badge; dark and padlocked while the hero is locked.
// It is the part that the hero screen's tiles and the selection slots share, and `heroes/Face` is its template.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"

namespace ember {

struct HeroFace {
  // The backgrounds go by rank.
  void Show(int hero, const std::string& portrait, const std::vector<std::string>& backgrounds,
            const std::vector<std::string>& lockedBackgrounds) const;
  void Bind(Binder& fields);

  Ref<Image> img_fighter, imgBackground, imgRank;
  Ref<Node> objLock, objActive;
  Color lockedTint;
};

}  // namespace ember
