/*
 * Animates the stars won on their way into a progress bar and opens a chest when the bar is full.
 * PopupWin awaits TakeStar for each new star and OpenChestIfFull after it, one at a time. The
 * count itself lives in DataManager's StarReward, and Draw only mirrors it, so it has to be called
 * after each change.
 */
#include "modes/results/star_bar.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/scene/tween.h"
#include "engine/ui/clip_animation.h"
#include "ui/dialog_manager.h"
#include "ui/effects/fx_claim_star_reward.h"
#include "ui/params/reward_params.h"

namespace ember {
namespace {

constexpr float kBeat = 0.5f;  // Seconds.

}  // namespace

void StarBar::Bind(Binder& fields) {
  fields.Child("imgProgressStarReward", imgProgressStarReward);
  fields.Child("txtProgressStarReward", txtProgressStarReward);
  fields.Child("tfObjReward", tfObjReward);
  fields.Child("tfEffects", tfEffects);
  fields.Required("objFxUpStarReward", objFxUpStarReward);
  fields.Required("objFxClaimStarReward", objFxClaimStarReward);
}

void StarBar::Draw() {
  // Capped for display, so the fill stays at or below 1 whatever is stored.
  const int stars = std::min(DataManager::I().StarReward.Get(), kStarsToAChest);
  imgProgressStarReward->fill = static_cast<float>(stars) / kStarsToAChest;
  txtProgressStarReward->SetText(fmt::format("{}/{}", stars, kStarsToAChest));
}

// Creates an effect that pops up from nothing to double size within one beat. The caller owns the
// node and has to destroy it.
Node& StarBar::Spawn(const Template& effect, Vec2 at) {
  Node& node = Instantiate(effect, tfEffects);
  node.SetWorldPosition(at);
  node.SetScale(0);
  ScaleTo(node, 2, kBeat).With(Ease::OutBack);
  return node;
}

// Takes two beats, one second in all: the star grows, then shrinks as it flies to the counter. The
// stored count changes only on arrival.
Routine StarBar::TakeStar(Vec2 from) {
  Node& star = Spawn(*objFxUpStarReward, from);
  co_await Seconds(kBeat);
  ScaleTo(star, 0.3f, kBeat);
  MoveToWorld(star, txtProgressStarReward->GetNode().WorldPosition(), kBeat).With(Ease::InBack);
  co_await Seconds(kBeat);

  star.Destroy();
  // The remainder is taken before the sum, so the sounds cycle through kStarsPerLevel consecutive
  // entries from STAR_0 on.
  PlaySound(static_cast<MenuSoundIndex>(ToInt(MenuSoundIndex::STAR_0) + countStar++ % kStarsPerLevel));
  StoredInt& stars = DataManager::I().StarReward;
  // Capped at a full chest, so a further star adds nothing until OpenChestIfFull has emptied the
  // bar.
  stars = std::min(stars + 1, kStarsToAChest);
  Draw();
  GetNode().Get<ClipAnimation>()->Play("Gain");
}

Routine StarBar::OpenChestIfFull() {
  if (DataManager::I().StarReward < kStarsToAChest) co_return;
  Node& chest = Spawn(*objFxClaimStarReward, tfObjReward->WorldPosition());
  MoveToWorld(chest, txtProgressStarReward->GetNode().WorldPosition(), 2 * kBeat).With(Ease::OutBack);
  co_await Seconds(2 * kBeat);
  ScaleTo(chest, 3, kBeat);
  MoveTo(chest, {0, 0}, kBeat).With(Ease::OutBack);
  co_await Seconds(kBeat);

  // Set before the animation starts, so a callback that fires at once is not overwritten and the
  // wait below still ends.
  isChestOpening = true;
  chest.Get<FxClaimStarReward>()->OnShowAnim([this] { isChestOpening = false; });
  co_await Until([this] { return !isChestOpening; });

  // The stars go in the step in which the cards become owed, so that leaving the game cannot earn the chest twice.
  DataManager::I().StarReward = 0;
  PlaySound(MenuSoundIndex::OPEN_CARD);
  const Ref<BaseDialog> reveal = DialogManager::Show(DialogIndex::PopupShowReward, RewardParams::OnGetEpicData2());
  co_await Until([&] { return !reveal || !reveal->isShow; });
  // The chest stays behind the cards until their dialog has closed or is gone; then the bar is
  // drawn empty.
  chest.Destroy();
  Draw();
}

}  // namespace ember
