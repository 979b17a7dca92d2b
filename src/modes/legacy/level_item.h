// One level of the older level list, and the empty scroll component that held the list.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Button;
class Text;

class LevelItem final : public Component {
 public:
  int Level = 0;
  bool isUnlocked = false;
  Ref<Component> selectLevelView;  // Whoever listed the item; it is not told of the press.

  void OnShow(int level, bool unlocked, Component* owner);
  void OnPlayLevel();
  void OnSelected(bool flag);

  void Bind(Binder& fields) override;

 private:
  Ref<Text> txtLevel;
  Ref<Node> objUnlocked, imgSelected;
  Ref<Button> btnSelected;
};

class MapScroll final : public Component {};

}  // namespace ember
