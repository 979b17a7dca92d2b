/*
 * Shows one card as a back, a face or a turn between them. Each way of showing it begins with
 * Dress, which resets what the last one left; TurnOver then stores an action that OnFaceUp runs
 * when the face appears.
 */
#include "shop/rewards/reward_card.h"

#include <utility>

#include "engine/scene/binder.h"

namespace ember {

void RewardCard::Bind(Binder& fields) {
  fields.Sibling(clips);
  fields.Child("cardBack", back);
  fields.Child("cardFace", face);
  fields.Children("cardLight", lights);
  fields.Child("cardBar", objProgress);
  fields.Child("cardBarArrow", objArrow);
  fields.Handler("OnFaceUp", [this] { OnFaceUp(); });
}

void RewardCard::Dress(const Reward& reward, bool faceUp) {
  shown = reward;
  // Drops the action of a turn that was cut off, so TurnOver has to store its own after this.
  whenFaceUp = nullptr;
  SetActive(true);
  clips->Play("Rest");
  face->Show(reward);
  face->SetActive(faceUp);
  back->SetActive(!faceUp);
  objProgress->SetActive(false);
  for (Graphic* light : lights) light->tint = GlowOf(reward);
}

void RewardCard::ShowBack() { Dress({}, false); }

void RewardCard::ShowFace(const Reward& reward) { Dress(reward, true); }

void RewardCard::PopUp(const Reward& reward) {
  Dress(reward, true);
  clips->Play("Pop");
}

void RewardCard::TurnOver(const Reward& reward, Action onFace) {
  Dress(reward, false);
  whenFaceUp = std::move(onFace);
  // The rare clip is for heroes above B; a stone of such a rank turns as usual.
  clips->Play(reward.item == RewardKind::HERO && RankOf(reward) > ToInt(ERank::B) ? "TurnRare" : "Turn");
}

void RewardCard::OnFaceUp() {
  back->SetActive(false);
  face->SetActive(true);
  // Cleared before it runs, so it runs once and may itself start another turn.
  if (const Action onFace = std::exchange(whenFaceUp, nullptr)) onFace();
}

void RewardCard::ShowFragments() {
  if (shown.item != RewardKind::HERO) return;
  objProgress->SetActive(true);
  objArrow->SetActive(objProgress->ShowHero(shown.id));
}

void RewardCard::RaiseAmount(int value) {
  // Changes what is shown; the caller does the crediting.
  face->ShowAmount(value);
  ShowFragments();
  clips->Play("Pop");
}

}  // namespace ember
