// The how-to-play pages. It reopens on the page last shown.
#pragma once

#include <vector>

#include "ui/view.h"

namespace ember {

class TutorialView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void PreWalkIn() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void Turn(int pages);
  void ShowPage() const;

  std::vector<Ref<Node>> tutorialStep, pageDots;
  int currentStep = 0;
};

}  // namespace ember
