/*
 * Drives the reveal as a chain of steps. Setup loads the cards and their debts, OpenChest shows
 * card 0, and each tap goes through OnNextCard until the cards run out and OpenAllReward shows the
 * summary. The last card of a longer roll leads to the bonus offer, which EndBonusOffer closes
 * before it resumes the same path. cards and owed grow together in AddCard, so one index serves
 * both.
 */
#include "shop/rewards/popup_show_reward.h"

#include "core/audio_manager.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

constexpr float kTapHintDelay = 5, kNoThanksDelay = 2;

}  // namespace

void PopupShowReward::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("cardItem", cardItem);
  fields.Child("chest", chest);
  fields.Child("deck", deck);
  fields.Child("stage", stage);
  fields.Child("btnNextCard", btnNextCard);
  fields.Child("objBonus", objBonus);
  fields.Child("btnVideoAds", imgButtonVideo);
  fields.Child("btnNoThanks", btnNoThanks);
  fields.Child("txtTapTap", txtTapTap);
  fields.Child("objItemsRemaining", objItemsRemaining);
  fields.Child("txtItemsRemaining", txtItemsRemaining);
  fields.Child("objAllReward", objAllReward);
  fields.Children("slot", cardsItem2);
  fields.Required("sprite_NotVideo", sprite_NotVideo);
  fields.Required("sprite_HasVideo", sprite_HasVideo);
  fields.Handler("OnNextCard", [this] { OnNextCard(); });
  fields.Handler("OnVideoAds", [this] { OnVideoAds(); });
  fields.Handler("OnNoThanks", [this] { EndBonusOffer(); });
  fields.Handler("OnClose", [this] { OnBack(); });
  // The event's texts are ignored: whatever event the skeleton raises plays this sound.
  chest->onEvent.Subscribe(this, [](std::string_view, std::string_view) { PlaySound(MenuSoundIndex::OPEN_CHEST); });
}

void PopupShowReward::Setup(const DialogParams& params) {
  const auto* roll = params.Find<RewardParams>();
  // ShowCard(0) needs a card, so an empty roll closes the dialog as a missing one does.
  if (!roll || roll->listData.empty()) return Close();
  BaseDialog::Setup(params);
  cards.clear();
  owed.clear();
  for (const CardData& card : roll->listData) AddCard(card);
  isShowVideoAds = false;

  stage->SetActive(true);
  cardItem->SetActive(false);
  btnNextCard->interactable = false;
  for (Node* later : {objAllReward, objBonus, btnNoThanks, txtTapTap, objItemsRemaining}) later->SetActive(false);
  chest->SetActive(!roll->chest.empty());
  deck->SetActive(roll->chest.empty());
  if (!roll->chest.empty()) chest->SetSkin(roll->chest);
}

void PopupShowReward::AddCard(const CardData& card) {
  cards.push_back(RewardOf(card));
  owed.push_back(CardItem::Owe(*this, cards.back()));
}

void PopupShowReward::OnShown() { Start(OpenChest()); }

Routine PopupShowReward::OpenChest() {
  // Setup hides the chest when the roll names none; the first card is then dealt with no wait.
  if (chest->IsActive()) {
    chest->Play("OPEN");
    stage->Play("Burst");
    co_await RealSeconds(stage->Length("Burst"));
  }
  btnNextCard->interactable = true;
  objItemsRemaining->SetActive(true);
  ShowCard(0);
}

void PopupShowReward::ShowCard(int number) {
  numberCardCurrent = number;
  // The number still to come: with 3 cards, card 0 shows 2.
  txtItemsRemaining->SetText(CardCount() - 1 - number);
  if (number == CardCount() - 1) deck->SetActive(false);
  cardItem->OnShow(cards[number], owed[number]);
  stage->Play("Deal");
  // The old hint would otherwise appear partway through the new card's five seconds.
  tapHint.Stop();
  tapHint = Start(ShowTapHint());
}

Routine PopupShowReward::ShowTapHint() {
  txtTapTap->SetActive(false);
  co_await RealSeconds(kTapHintDelay);
  // The button is disabled for the bonus offer, and the hint then stays hidden.
  txtTapTap->SetActive(btnNextCard->interactable);
}

void PopupShowReward::OnNextCard() {
  if (cardItem->isShow) return;
  if (numberCardCurrent + 1 >= CardCount()) return OpenAllReward();
  PlaySound(MenuSoundIndex::OPEN_CARD);
  ShowCard(numberCardCurrent + 1);
  // Passed by the last card while the bonus is unsettled: with 3 cards, the tap that shows card 2,
  // since 2 + 1 is not below 3. A roll of one card does not get here, as its first tap opens the
  // summary.
  if (numberCardCurrent + 1 < CardCount() || isShowVideoAds) return;
  btnNextCard->interactable = false;
  cardItem->OnShowComplete = [this] { Start(OfferBonus()); };
}

Routine PopupShowReward::OfferBonus() {
  objBonus->SetActive(true);
  imgButtonVideo->SetSprite(AdsManager::Instance().IsVideoReady() ? sprite_HasVideo : sprite_NotVideo);
  co_await RealSeconds(kNoThanksDelay);
  btnNoThanks->SetActive(true);
  co_await Until([] { return AdsManager::Instance().IsVideoReady(); });
  imgButtonVideo->SetSprite(sprite_HasVideo);
}

void PopupShowReward::OnVideoAds() {
  video.Show("PopupShowReward", [this](bool watched) {
    btnNoThanks->SetActive(true);
    if (!watched) return;
    AddCard(CardData());
    EndBonusOffer();
  });
}

void PopupShowReward::EndBonusOffer() {
  isShowVideoAds = true;
  objBonus->SetActive(false);
  btnNextCard->interactable = true;
  // With a bonus card added this shows it; after a refusal no card is left and it opens the
  // summary.
  OnNextCard();
}

void PopupShowReward::OpenAllReward() {
  // Ends the tap hint and the wait for a video, which could otherwise still change the screen
  // behind the summary.
  StopRoutines();
  stage->SetActive(false);
  FillSlots(cardsItem2, cards);
  objAllReward->SetActive(true);
  PlaySound(MenuSoundIndex::UNLOCK);
}

}  // namespace ember
