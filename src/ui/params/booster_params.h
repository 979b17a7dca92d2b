// The arguments of the dialogs that stand before a fight.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ember {

enum class BoosterType { DMG, HP, KI };

struct BoosterDialogParams {
  enum class EType { WORLDMAP, REPLAY, NEXT };

  EType eType = EType::WORLDMAP;
  Ref<Node> objDestroy;           // The result popup that opened the dialog.
  bool isBackToWorldMap = false;  // With NEXT: a chapter was finished, so the next fight is chosen on the carousel.
  int PrevLevel = 0;
  int PrevMap = 0;
};

struct BoosterDialog3vs3Params {
  BoosterDialogParams::EType eType = BoosterDialogParams::EType::WORLDMAP;
  bool isBackToWorldMap = false;
  int npc = 0, npc2 = 0, npc3 = 0;  // The trio to fight again.
};

struct BuyBoosterParams {
  BoosterType boosterType = BoosterType::DMG;
};

}  // namespace ember
