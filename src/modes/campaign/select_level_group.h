// A chapter's map: fifteen levels along a road, a marker on the one to play next, and, once, a guide to the first.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ember {

class Line;
class SelectLevelNode;
class Template;

class SelectLevelGroup final : public Component {
 public:
  static const Template& TemplateOf(int chapter);
  static std::vector<int> OpponentsOf(int chapter);  // By level.

  std::vector<int> Opponents() const;
  void Show();
  bool IsGuiding() const { return objTutorial && objTutorial->ActiveSelf(); }

  void Bind(Binder& fields) override;

 private:
  void LayRoad();
  void PlaceMarker();
  void StartGuideIfDue();
  void OnSelectLevel(const SelectLevelNode& node);

  int mapId = 0;
  std::vector<Ref<SelectLevelNode>> levelNodes;
  std::vector<Ref<Line>> road;  // Its layers.
  Ref<Node> objFxTarget, tfMapScale;
  Ref<Node> objTutorial;  // The first chapter's only.
  Vec2 vtScaleTablet{0.8f};
};

}  // namespace ember
