// The wheel of the free spin and of the lucky wheel (the template luck/Wheel). It draws a wedge, stops with that wedge
// under its pointer, and pays it in a reward dialog. A prize is never lost: if the wheel is hidden or the game is left
// while it turns, the prize is credited at once and no dialog follows.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/ui/clip_animation.h"
#include "shop/rewards/card_item2.h"

namespace ember {

class BaseDialog;

class PrizeWheel final : public Component {
 public:
  static constexpr int kWedgeCount = 8;

  struct Wedge {
    Reward reward;
    int chance = 0;  // A weight.
  };
  // `dialog` is null when the prize was credited without one.
  using OnPaid = std::function<void(const Reward& prize, BaseDialog* dialog)>;

  void SetWedges(std::span<const Wedge> clockwise);
  int GetID_Reward() const;  // Draws a wedge, and does nothing more.
  // Does nothing while it spins. `location` is the source tag of the wallet change.
  void RequestSpin(std::string location, OnPaid onPaid);
  bool IsSpinning() const { return isSpinning; }
  int WedgeUnderPointer() const;

  void Bind(Binder& fields) override;

 private:
  void OnFrame() override;
  void OnDeactivate() override { isSpinning = false; }

  Routine Spin(std::string location, OnPaid onPaid);
  Routine TurnTo(int wedge);

  Ref<ClipAnimation> clips;
  Ref<Node> RotateObject, pointer, winnerLight;
  std::vector<Ref<CardItem2>> cardItem;
  std::vector<Reward> rewards;
  std::vector<int> chances;
  bool sways = false;  // While it is idle.
  bool isSpinning = false;
};

}  // namespace ember
