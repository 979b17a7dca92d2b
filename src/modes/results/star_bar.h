// The victory popup's bar of stars (DataManager::StarReward). New stars fly into it, and a full bar opens a chest.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

class Template;

class StarBar final : public Component {
 public:
  static constexpr int kStarsToAChest = 15;

  Routine TakeStar(Vec2 from);  // Ends as the star lands and is counted.
  Routine OpenChestIfFull();    // Ends when the chest's cards have been seen.

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override { Draw(); }
  void Draw();
  Node& Spawn(const Template& effect, Vec2 at);

  Ref<Image> imgProgressStarReward;
  Ref<Text> txtProgressStarReward;
  Ref<Node> tfObjReward, tfEffects;
  const Template *objFxUpStarReward = nullptr, *objFxClaimStarReward = nullptr;
  int countStar = 0;  // Landed so far; each sounds a note higher.
  bool isChestOpening = false;
};

}  // namespace ember
