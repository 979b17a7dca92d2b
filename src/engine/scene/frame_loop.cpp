/*
 * Keeps one list of components for each frame hook. Enlist adds a component when it wakes, and
 * Call runs the hook over the list. One that falls asleep or gives up the hook keeps its place
 * until a later Call sweeps it out.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>

namespace ember {

void FrameLoop::Enlist(Component& component) {
  if (component.wants & Component::kFirstFrame) newcomers.emplace_back(&component);
  for (Phase* phase : {&frame, &animate, &lateFrame}) {
    // The listed bit prevents a second entry when a component sleeps and wakes again before the
    // sweep.
    if (!(component.wants & phase->bit) || (component.listed & phase->bit)) continue;
    component.listed |= phase->bit;
    if (!phase->members.empty() && phase->members.back().serial > component.serial) phase->sorted = false;
    phase->members.push_back({&component, component.serial});
  }
}

void FrameLoop::CallFirstFrames() {
  for (std::size_t i = 0; i < newcomers.size(); ++i) {  // A hook may wake more.
    Component* component = newcomers[i];
    if (!component || !component->awake || !(component->wants & Component::kFirstFrame)) continue;
    component->wants &= ~Component::kFirstFrame;
    Guarded([&] { component->OnFirstFrame(); });
  }
  newcomers.clear();
}

void FrameLoop::Call(Phase& phase) {
  CallFirstFrames();
  auto& members = phase.members;
  if (!std::exchange(phase.sorted, true))
    std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) { return a.serial < b.serial; });

  const auto stays = [&](const Component* component) {
    return component && component->awake && (component->wants & phase.bit);
  };
  bool stale = false;
  // The count is fixed at the start, so members that a hook adds wait for the phase's next call.
  // Indices stay valid when the vector grows.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    Component* component = members[i].component;
    if (!stays(component)) {
      stale = true;
    } else if (!(component->wants & Component::kFirstFrame)) {
      Guarded([&] { (component->*phase.hook)(); });
    }
  }
  if (!stale) return;
  std::erase_if(members, [&](const Member& member) {
    // Asked again, because a later hook may have woken the component since.
    if (stays(member.component)) return false;
    if (member.component) member.component->listed &= ~phase.bit;
    return true;
  });
}

}  // namespace ember
