// A horizontal list that comes to rest with one item in the middle. The items are the active children of its content.
#pragma once

#include "engine/base/event.h"
#include "engine/ui/scroll_list.h"

namespace ember {

class Carousel final : public ScrollList {
 public:
  Carousel() { horizontal = true; }

  Event<int> onSelectionChanged;

  int Count() const;
  Node* Item(int index) const;  // Null outside the list.
  int Selected() const { return selected; }
  // Both select at once; an index outside the list means its nearer end.
  void ScrollTo(int index);
  void JumpTo(int index);

  void Bind(Binder& fields) override;
  bool OnWheel(float notches) override;

 private:
  Limits GetLimits() const override;
  void OnActivate() override;
  void Coast() override;
  void OnRelease() override;
  void Place() override;

  int selected = 0;
  float sideScale = 1, sideAlpha = 1;  // Of the items one place and more from the middle.
};

}  // namespace ember
