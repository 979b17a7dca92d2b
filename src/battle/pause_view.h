// Holds a fight still until the player resumes or leaves it.
#pragma once

#include "ui/view.h"

namespace ember {

class PauseView final : public View {
 public:
  void PreWalkIn() override;
  void OnBack() override { OnResume(); }

  void Bind(Binder& fields) override;

 private:
  void OnResume();
  void OnExit();
};

// Has no behaviour of its own.
class BattleView final : public View {};

}  // namespace ember
