// Calls the frame hooks of the awake components that have them, in creation order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

class FrameLoop {
 public:
  std::uint64_t NextSerial() { return ++serials; }
  void Enlist(Component& component);

  // Each first gives OnFirstFrame to the components that have woken since the last.
  void Frame() { Call(frame); }
  void Animate() { Call(animate); }
  void LateFrame() { Call(lateFrame); }

 private:
  struct Member {
    Ref<Component> component;
    std::uint64_t serial;
  };

  struct Phase {
    unsigned bit;
    void (Component::*hook)();
    std::vector<Member> members;
    bool sorted = true;
  };

  void CallFirstFrames();
  void Call(Phase& phase);

  std::vector<Ref<Component>> newcomers;
  Phase frame{Component::kFrame, &Component::OnFrame};
  Phase animate{Component::kAnimate, &Component::OnAnimate};
  Phase lateFrame{Component::kLateFrame, &Component::OnLateFrame};
  std::uint64_t serials = 0;
};

}  // namespace ember
