// The numbers by which the engine loads the scenes.
#pragma once

namespace ember {

struct SceneIndex {
  static constexpr int BootScene = 0;
  static constexpr int EmptyScene = 1;
  static constexpr int MainScene = 2;
  static constexpr int Battle = 3;
  static constexpr int Tutorial = 4;
  static constexpr int Battle3vs3 = 5;
};

}  // namespace ember
