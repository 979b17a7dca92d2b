// Switches the after-images of the skeleton on its node on and off.
#pragma once

#include "engine/scene/binder.h"
#include "engine/skeleton/skeleton.h"

namespace ember {

class GhostEffect final : public Component {
 public:
  void RunGhostFx() { skeleton->ShowAfterImages(true); }
  void StopGhostFx() { skeleton->ShowAfterImages(false); }

  void Bind(Binder& fields) override { fields.Sibling(skeleton); }

 private:
  Ref<Skeleton> skeleton;
};

}  // namespace ember
