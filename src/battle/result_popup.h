// What the battle knows of the popups that tell a fight's result. Each is an inactive node of the scene, listed in
// templates/battle/Results.xml; it activates itself in Show, and leaves through InGameManager::ChangeScene.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class ResultPopup : public Component {
 public:
  virtual void Show() = 0;
};

}  // namespace ember
