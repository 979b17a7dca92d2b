// The curtain behind which a battle scene is loaded. The battle lifts it when its fighters stand.
#pragma once

#include "core/scene_curtain.h"

namespace ember {

class LoadBattle final : public SceneCurtain {
 public:
  void EnterBattle(Action onComplete = {});  // `onComplete` runs as the load starts.
  void HideLoadBattle() { FadeOut(); }
};

}  // namespace ember
