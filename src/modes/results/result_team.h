// The heroes who just fought, as they stand on a result popup: one, or three after a team fight.
#pragma once

#include <vector>

#include "engine/skeleton/skeleton.h"

namespace ember {

class ResultTeam final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;

  std::vector<Ref<Skeleton>> figures;  // Back to front.
};

}  // namespace ember
