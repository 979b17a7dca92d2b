// One chapter's card on the carousel.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Image;
class Text;

class MapScrollItem final : public Component {
 public:
  int mapId = 0;
  bool isLocked = true;

  void ShowLock() { SetLocked(true); }
  void Show(int levelsOpen);
  void ShowUnlocked();           // Open, without its progress bar.
  void SetHighlighted(bool on);  // While a guide points at it.

  void Bind(Binder& fields) override;

 private:
  void SetLocked(bool locked);

  Ref<Node> imgIcon, imgInfo, objSelect, objLock;
  Ref<Text> txtProgress;
  Ref<Image> imgProgress;
};

}  // namespace ember
