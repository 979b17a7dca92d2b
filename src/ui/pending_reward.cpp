#include "ui/pending_reward.h"

#include <utility>
#include <vector>

#include "engine/engine.h"

namespace ember {
namespace {

// Sits on a screen's node, where it hears of the screen's end and of the application's.
class RewardKeeper final : public Component {
 public:
  void Keep(const PendingReward& reward) {
    std::erase_if(rewards, [](const PendingReward& kept) { return !kept.IsOwed(); });
    rewards.push_back(reward);
  }

  void PayAll() {
    for (const PendingReward& reward : std::exchange(rewards, {})) Guarded([&] { reward.Pay(); });
  }

 private:
  void OnDeactivate() override { PayAll(); }
  void OnQuit() override { PayAll(); }
  void OnPause(bool paused) override {
    if (paused) PayAll();
  }

  std::vector<PendingReward> rewards;
};

}  // namespace

PendingReward::PendingReward(const Component& screen, Action credit)
    : debt(std::make_shared<Action>(std::move(credit))) {
  Node& node = screen.GetNode();
  if (!node.IsActive() || Application::IsPaused() || Application::IsQuitting()) {
    Pay();
    return;
  }
  RewardKeeper* keeper = node.Get<RewardKeeper>();
  (keeper ? *keeper : node.Add<RewardKeeper>()).Keep(*this);
}

bool PendingReward::Pay() const {
  if (!IsOwed()) return false;
  const Action credit = std::exchange(*debt, nullptr);
  credit();
  return true;
}

void PendingReward::PayAll(const Node& screen) {
  if (auto* keeper = screen.Get<RewardKeeper>()) keeper->PayAll();
  for (int i = 0; i < screen.ChildCount(); ++i) PayAll(screen.Child(i));
}

}  // namespace ember
