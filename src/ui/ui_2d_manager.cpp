/*
 * Keeps the child whose index equals the chosen UI2D active and the others inactive, and remembers
 * that index for PlayVS.
 */
#include "ui/ui_2d_manager.h"

#include "engine/ui/clip_animation.h"

namespace ember {

void UI2DManager::ShowUI(UI2D ui) {
  idUI = static_cast<int>(ui);
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i).SetActive(i == idUI);
}

void UI2DManager::PlayVS() {
  // ShowUI stores the index even when the node has no such child.
  if (idUI >= GetNode().ChildCount()) return;
  for (ClipAnimation* clips : GetNode().Child(idUI).GetAllInChildren<ClipAnimation>())
    if (clips->Has("VS")) return clips->Play("VS");
}

}  // namespace ember
