// The large card that turns over (the template rewards/Card). It only shows; a CardItem beside it also credits.
#pragma once

#include <vector>

#include "engine/ui/clip_animation.h"
#include "shop/heroes/fragment_bar.h"
#include "shop/rewards/card_item2.h"

namespace ember {

class RewardCard final : public Component {
 public:
  void ShowBack();
  void ShowFace(const Reward& reward);  // At once and at rest.
  void PopUp(const Reward& reward);     // Face up, with a burst.
  // From the back to the face, with more ado for a hero above rank B. `onFace` runs as the face comes into view, unless
  // the card is hidden or told to show something else first.
  void TurnOver(const Reward& reward, Action onFace = {});

  // Adds to a hero's face how many fragments are held now, and how many the next step takes.
  void ShowFragments();
  void RaiseAmount(int value);  // The face's amount, with a burst.

  void Bind(Binder& fields) override;

 private:
  void Dress(const Reward& reward, bool faceUp);
  void OnFaceUp();

  Ref<ClipAnimation> clips;
  Ref<Node> back, objArrow;
  Ref<FragmentBar> objProgress;
  Ref<CardItem2> face;
  std::vector<Ref<Graphic>> lights;
  Reward shown;
  Action whenFaceUp;
};

}  // namespace ember
