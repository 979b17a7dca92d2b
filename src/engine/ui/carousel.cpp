/*
 * A scroll list that comes to rest with one item centred. The selected index is the goal: ScrollTo
 * only changes it and raises the event, and Coast then moves the offset there step by step.
 * OnRelease chooses the goal from where a drag was heading. Indices count active children only, in
 * Count and Item alike.
 */
#include "engine/ui/carousel.h"

#include <limits>

#include "engine/base/time.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kSnapSeconds = 0.1f;
constexpr float kFlingSeconds = 0.2f;  // How far ahead a release looks.
constexpr float kFlickSpeed = 250;     // From this speed on, a release moves by one item at least.

}  // namespace

void Carousel::Bind(Binder& fields) {
  ScrollList::Bind(fields);
  fields.Value("sideScale", sideScale);
  fields.Value("sideAlpha", sideAlpha);
}

int Carousel::Count() const {
  const auto& items = Content().Children();
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item->ActiveSelf(); }));
}

Node* Carousel::Item(int index) const {
  for (const auto& item : Content().Children())
    if (item->ActiveSelf() && index-- == 0) return item.get();
  return nullptr;
}

void Carousel::ScrollTo(int index) {
  // The max comes last, so an empty list gives 0 rather than -1.
  index = std::max(std::min(index, Count() - 1), 0);
  if (std::exchange(selected, index) != index) onSelectionChanged.Raise(index);
}

void Carousel::JumpTo(int index) {
  ScrollTo(index);
  if (const Node* item = Item(selected)) Reveal(*item);
}

bool Carousel::OnWheel(float notches) {
  ScrollTo(selected + (notches < 0 ? 1 : -1));
  return true;
}

ScrollList::Limits Carousel::GetLimits() const {
  if (Count() == 0) return {0, 0};
  const float first = CentringOffset(*Item(0));
  // The max keeps the range from turning inside out.
  return {first, std::max(first, CentringOffset(*Item(Count() - 1)))};
}

void Carousel::OnActivate() { JumpTo(selected); }

void Carousel::Coast() {
  // Items may have gone since the last step; ScrollTo then picks the last one left.
  if (selected >= Count()) ScrollTo(selected);
  const Node* item = Item(selected);
  if (!item) return;
  const float rest = CentringOffset(*item);
  offset = SmoothDamp(offset, rest, velocity, kSnapSeconds, Time::kStep);
  // Half a unit away it snaps, so that the motion really ends.
  if (std::abs(offset - rest) > 0.5f) return;
  offset = rest;
  velocity = 0;
}

void Carousel::OnRelease() {
  const float heading = offset + velocity * kFlingSeconds;
  int nearest = selected;
  float least = std::numeric_limits<float>::max();
  for (int i = 0, count = Count(); i < count; ++i) {
    const float distance = std::abs(CentringOffset(*Item(i)) - heading);
    if (distance >= least) continue;
    least = distance;
    nearest = i;
  }
  // At a speed of 300 the heading is only 60 units ahead, so with items 200 apart the same one
  // stays nearest; the flick still moves on by one. ScrollTo holds it at the ends.
  if (nearest == selected && std::abs(velocity) > kFlickSpeed) nearest += velocity > 0 ? 1 : -1;
  ScrollTo(nearest);
}

void Carousel::Place() {
  ScrollList::Place();
  if (sideScale == 1 && sideAlpha == 1) return;
  for (const auto& item : Content().Children()) {
    // 0 for the centred item, 1 from one item width away. With a sideScale of 0.8, half a width
    // gives 0.9.
    const float away = Clamp01(std::abs(CentringOffset(*item) - offset) / std::max(item->Size().x, 1.f));
    if (sideScale != 1) item->SetScale(Lerp(1.f, sideScale, away));
    if (sideAlpha != 1) item->alpha = Lerp(1.f, sideAlpha, away);
  }
}

}  // namespace ember
