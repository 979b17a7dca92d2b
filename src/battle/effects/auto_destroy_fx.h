// Sends a pooled effect back to its pool after a while.
#pragma once

#include "engine/scene/binder.h"
#include "engine/scene/component.h"
#include "engine/scene/pool.h"

namespace ember {

class AutoDestroyFX final : public Component {
 public:
  void Bind(Binder& fields) override { fields.Value("lifeTime", lifeTime); }

 private:
  void OnSpawned() override {
    if (Pool* pool = Pool::Of(GetNode())) pool->Despawn(GetNode(), lifeTime);
  }

  float lifeTime = 1;
};

}  // namespace ember
