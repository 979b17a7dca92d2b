// The aura that shows a fighter's rank. It is drawn by the skeleton on its node or below it, from OnShow on.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Skeleton;

class FxHero final : public Component {
 public:
  void OnShow(int rank);

  void Bind(Binder& fields) override;

 private:
  Ref<Skeleton> skeleton;
  std::vector<std::string> anim_rank;  // By ERank; "rank0" and so on unless the template says otherwise.
};

}  // namespace ember
