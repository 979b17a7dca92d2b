// The store's one-time packs: gems, no adverts, and the key packs of the chapters, one at a time between two arrows.
#pragma once

#include "engine/ui/clip_animation.h"
#include "shop/purchase/pack_card.h"

namespace ember {

class TabPacks final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void ShowFixedPacks();
  void ShowChapter(int chapter);
  void Turn(int direction);
  void OnBuyPackGem();
  void OnBuyPackRemoveAds();
  void OnBuyPackKey(int chapter);

  Ref<PackCard> cardPackKey, cardPackGem, cardPackRemoveAds;
  Ref<ClipAnimation> chapterClips;
  Ref<Node> btnLeft, btnRight;
  Ref<Text> txtTileChappter;
  int chapter_current = -1;  // -1 when none is on offer.
};

}  // namespace ember
