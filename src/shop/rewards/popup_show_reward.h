// The reveal (ui/params/reward_params.h): cards leave their chest and turn over one by one, a video adds one more, and
// a summary shows them all. Each card is credited as it turns, or as soon as the reveal is cut short.
#pragma once

#include <string>
#include <vector>

#include "engine/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "shop/rewards/card_item.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class PopupShowReward final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnShown() override;

  void Bind(Binder& fields) override;

 private:
  int CardCount() const { return static_cast<int>(cards.size()); }
  void AddCard(const CardData& card);
  Routine OpenChest();
  void ShowCard(int number);
  void OnNextCard();
  Routine ShowTapHint();
  Routine OfferBonus();
  void OnVideoAds();
  void EndBonusOffer();
  void OpenAllReward();

  Ref<CardItem> cardItem;
  Ref<Skeleton> chest;
  Ref<ClipAnimation> stage;
  Ref<Button> btnNextCard;
  Ref<Image> imgButtonVideo;
  Ref<Node> deck, objBonus, btnNoThanks, txtTapTap, objItemsRemaining, objAllReward;
  Ref<Text> txtItemsRemaining;
  std::vector<Ref<CardItem2>> cardsItem2;
  std::string sprite_NotVideo, sprite_HasVideo;

  std::vector<Reward> cards;
  std::vector<PendingReward> owed;  // One for each card.
  int numberCardCurrent = 0;
  bool isShowVideoAds = false;  // The bonus card was taken or refused.
  TaskHandle tapHint;
  VideoOffer video;
};

}  // namespace ember
