/*
 * Turns drags, the wheel and calls to SetOffset into one number, `offset`, from which Place
 * positions the content. During a drag OnTouchMove changes the offset, and OnLateFrame estimates
 * the velocity from the distance dragged. After the release, Coast uses that velocity up and pulls
 * any overshoot back.
 */
#include "engine/ui/scroll_list.h"

#include "engine/base/time.h"
#include "engine/scene/binder.h"
#include "engine/ui/layout.h"

namespace ember {
namespace {

constexpr float kKeptSpeed = 0.95f;  // Per step.
constexpr float kRestSpeed = 10;     // Units a second.
constexpr float kSpringBack = 0.2f;  // Of the overshoot, per step.
constexpr float kOvershootGrip = 0.35f;
constexpr float kWheelNotch = 80;

}  // namespace

void ScrollList::Bind(Binder& fields) {
  fields.Value("horizontal", horizontal);
  if (GetNode().ChildCount() == 0) fields.Fail("needs a child to scroll");
  if (!fields.Has("clips")) GetNode().clips = true;
}

float ScrollList::MaxOffset() const {
  const int axis = horizontal ? 0 : 1;
  return std::max(Content().Size()[axis] - GetNode().Size()[axis], 0.f);
}

void ScrollList::ArrangeContent() const {
  if (auto* layout = Content().Get<Layout>()) layout->Arrange();
}

void ScrollList::SetOffset(float value) {
  // MaxOffset measures the content, so its layout has to be up to date before the limits are
  // taken.
  ArrangeContent();
  const Limits limits = GetLimits();
  offset = std::clamp(value, limits.min, limits.max);
  velocity = 0;
  Place();
}

float ScrollList::CentringOffset(const Node& item) const {
  Vec2 centre = item.LocalRect().Centre();
  // Stops short of the content's own transform, so the result does not depend on how far the list
  // is scrolled now.
  for (const Node* node = &item; node && node != &Content(); node = node->Parent())
    centre = node->LocalTransform().Point(centre);
  const Rect content = Content().LocalRect();
  const Vec2 half = GetNode().Size() / 2.f;
  // With the content starting at -200, the item's centre at 100 and a window 200 wide, the offset
  // is 100 + 200 - 100 = 200.
  return horizontal ? centre.x - content.min.x - half.x : content.max.y - centre.y - half.y;
}

void ScrollList::Reveal(const Node& item) {
  ArrangeContent();
  SetOffset(CentringOffset(item));
}

bool ScrollList::IsMoving() const { return dragging || velocity != 0; }

bool ScrollList::TakesDrag(Vec2 travel) const { return (std::abs(travel.x) > std::abs(travel.y)) == horizontal; }

void ScrollList::OnTouchDown(const Touch&) {
  dragging = true;
  dragged = velocity = 0;
}

void ScrollList::OnTouchMove(const Touch& touch) {
  const Limits limits = GetLimits();
  // Past a limit, a drag of 10 moves the content by 3.5.
  const float grip = offset < limits.min || offset > limits.max ? kOvershootGrip : 1;
  const float travel = Along(GetNode().WorldTransform().Inverse().Vector(touch.delta)) * grip;
  offset += travel;
  dragged += travel;
}

void ScrollList::OnTouchUp(const Touch&) {
  if (std::exchange(dragging, false)) OnRelease();
}

bool ScrollList::OnWheel(float notches) {
  SetOffset(offset - notches * kWheelNotch);
  return true;
}

void ScrollList::OnDeactivate() {
  dragging = false;
  velocity = 0;
}

void ScrollList::OnLateFrame() {
  ArrangeContent();
  if (dragging) {
    // Goes 40% of the way to this step's speed, so a single jerky step counts for less, and a
    // finger that rests before it lifts lets the speed die down.
    velocity = Lerp(velocity, std::exchange(dragged, 0) / Time::kStep, 0.4f);
  } else {
    Coast();
  }
  Place();
}

void ScrollList::Coast() {
  offset += velocity * Time::kStep;
  const Limits limits = GetLimits();
  const float overshoot = offset - std::clamp(offset, limits.min, limits.max);
  // An overshoot of 10 shrinks to 8 in one step; below half a unit it is dropped at once instead
  // of dwindling on.
  offset -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * kSpringBack;
  velocity *= overshoot == 0 ? kKeptSpeed : 0.5f;
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
}

void ScrollList::Place() {
  const Rect window = GetNode().LocalRect(), content = Content().LocalRect();
  Vec2 place = Content().LocalPosition();
  if (horizontal) {
    // At offset 0 the left edges meet, and a larger offset moves the content left.
    place.x = window.min.x - content.min.x - offset;
  } else {
    place.y = window.max.y - content.max.y + offset;
  }
  Content().SetLocalPosition(place);
}

}  // namespace ember
