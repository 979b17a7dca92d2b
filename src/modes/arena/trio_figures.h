// Three opponents standing side by side, with their names and ranks: <Node extends="arena/Trio"/>.
#pragma once

#include <array>
#include <vector>

#include "engine/render/image.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"

namespace ember {

inline constexpr int kTeamSize = 3;
using NPC3vs3 = std::array<int, kTeamSize>;  // Rows of the fighter table, in the order in which they fight.

class TrioFigures final : public Component {
 public:
  void Show(const NPC3vs3& trio, bool isHidden = false);  // Hidden, they are black shapes.

  void Bind(Binder& fields) override;

 private:
  std::vector<Ref<Skeleton>> figures;
  std::vector<Ref<Image>> imgRanks;
  std::vector<Ref<Text>> txtNames;
};

}  // namespace ember
