// What the defeat popups share (the template results/Defeat): the ways to grow stronger, their badges and guide, and
// the sale offer after every two or three defeats.
#pragma once

#include <memory>

#include "battle/result_popup.h"
#include "ui/params/view_params.h"
#include "ui/view_index.h"

namespace ember {

class TutorialView1;

class DefeatPopup : public ResultPopup {
 public:
  void Show() override;

  void Bind(Binder& fields) override;

 protected:
  virtual void OnHome();    // To the main menu.
  virtual void OnReplay();  // The selected campaign level.
  virtual void Leave(ViewIndex view, std::shared_ptr<const ViewParams> params);
  virtual void OnUpgrade();  // To the heroes, ending a running guide.
  bool IsGuiding() const;

 private:
  void OnFrame() final;

  Ref<TutorialView1> tutorialView;
  Ref<Node> noteSpin, noteUpgrade, imgTalent;
};

}  // namespace ember
