// Places the active children of its node by their sizes, late in every frame: in a row, a column or a grid.
#pragma once

#include "engine/scene/component.h"

namespace ember {

class Layout : public Component {
 public:
  void Arrange();  // For when the places are needed before the frame's end.
  void SetSpacing(Vec2 gap) { spacing = gap; }
  void Bind(Binder& fields) override;

 protected:
  explicit Layout(int columns) : columns(columns) {}

 private:
  enum class Align { Start, Centre, End };

  struct Line {
    int end;  // Index of the child after it.
    Vec2 size;
    bool isEmpty = true;
  };

  void OnActivate() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
  Line LineFrom(int first) const;

  int columns;  // 0 puts everything in one row.
  Vec2 spacing{0}, padding{0};
  Align align = Align::Centre;
  bool fit = false;     // The node takes the size of its content.
  bool shrink = false;  // The node scales down when its content is larger than it.
};

class Row final : public Layout {
 public:
  Row() : Layout(0) {}
};

class Column final : public Layout {
 public:
  Column() : Layout(1) {}
};

class Grid final : public Layout {
 public:
  Grid() : Layout(2) {}
};

}  // namespace ember
