// A one-time guide: it darkens the screen but for one element at a time, points at it and says a word about it. Its
// state is stored under `viewname`. Put it last in its screen's template:
//
//   <Guide name="tutorialView" viewname="MenuView">
//     <step node="btnShop" key="Tutorial.OpenHeroes" delay="0.5"/>
//   </Guide>
//
// The element stays usable, and its handler calls OnNextTutorial. The back key advances too, and so does a tap anywhere
// else once the step has been up for a moment, so a guide never holds the player.
#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace ember {

class Spotlight;

class TutorialView1 final : public Component {
 public:
  enum class State { None, Pending, Done };

  std::string viewname;
  Event<> onNextTutorial;

  State GetState() const;
  void Arm() const;  // Makes a guide that has never been shown pending.

  void OnShow();  // Starts a pending guide, and hides any other.
  bool isTutorialRunning() const { return running; }
  void OnNextTutorial();  // Does nothing unless the guide runs.
  void OnTutorialComplete();

  // For an element that is made at run time; its <step> has no node.
  void SetElement(int step, Node& element) { steps.at(step).element = &element; }
  void OnShowTutIndex0(Node& tf0) { SetElement(0, tf0.Child(0)); }

  void Bind(Binder& fields) override;

 private:
  struct Step {
    Ref<Node> element;
    std::string key;
    float delay = 0;
  };

  void OnDeactivate() override;
  void SetState(State state) const;
  Routine ShowNextStep();

  std::vector<Step> steps;
  Ref<Spotlight> spotlight;
  float closingDelay = 0;
  float patience = 0;  // Seconds of a step after which a tap beside its element advances.
  std::size_t idTutorial = 0;
  double shownAt = 0;
  bool running = false;
};

}  // namespace ember
