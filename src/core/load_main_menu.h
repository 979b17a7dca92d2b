// The curtain for every scene but the battles.
#pragma once

#include "core/scene_curtain.h"
#include "core/scene_index.h"

namespace ember {

class LoadMainMenu final : public SceneCurtain {
 public:
  // The curtain lifts by itself over the tutorial; over the main scene GameManager lifts it once the view stands.
  void ShowBackground(int insceneIndex) { CoverAndLoad(insceneIndex); }
  void HideBackground() { FadeOut(); }

 private:
  void OnLoaded(int scene) override {
    if (scene == SceneIndex::Tutorial) HideBackground();
  }
};

}  // namespace ember
