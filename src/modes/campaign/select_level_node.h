// One level on a chapter map: its opponent's portrait, and the stars won there.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Image;

class SelectLevelNode final : public Component {
 public:
  int levelId = 0;
  int charId = 0;  // Row of the opponent table.
  bool isLevelBoss = false;

  void Show(int mapId);
  bool IsUnlocked() const { return unlock; }

  void Bind(Binder& fields) override;

 private:
  Ref<Image> spriteRenderer;
  std::vector<Ref<Node>> starRenderers;
  Ref<Node> objFace, objStars, objLock;
  Ref<Node> objReward;  // Bosses only.
  bool unlock = false;
};

}  // namespace ember
