// Something of a provider that is drawn over the whole game and takes the focus from it, as the screen of another
// application would. It gives one answer, and destroys itself then. The back key dismisses it.
#pragma once

#include <functional>
#include <utility>

#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"

namespace ember {

class Overlay : public Component {
 protected:
  virtual void Dismiss() { Answer(false); }
  virtual void Tick() {}

  void Answer(bool yes) {
    SetActive(false);
    GetNode().Destroy();
    if (const auto answered = std::exchange(onAnswered, nullptr)) answered(yes);
  }

  std::function<void(bool)> onAnswered;

 private:
  void OnActivate() final { Application::SetCovered(true); }
  void OnDeactivate() final { Application::SetCovered(false); }
  void OnFrame() final {
    Tick();
    if (Input::TakeBack()) Dismiss();
  }
};

}  // namespace ember
