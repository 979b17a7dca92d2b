/*
 * Runs a pick among face-down cards in steps, most of them entered through handlers that the
 * template names. Show() starts it, OpenCard() draws a hero, and OnRewardShown() then offers a
 * second pick or, after that one, goes on to CheckUnlockCharacter(). That either announces a hero
 * or closes the popup.
 */
#include "shop/luck/popup_blueprint.h"

#include <utility>

#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/random.h"
#include "engine/scene/binder.h"

namespace ember {

void PopupBlueprint::Bind(Binder& fields) {
  fields.Sibling(anim);
  fields.Children("spriteBgCards", spriteBgCards);
  fields.Child("rewardCard", rewardCard);
  fields.Child("unlockCard", unlockCard);
  fields.Child("txtUnlockValue", txtUnlockValue);
  fields.Child("btnVideoAds", btnVideoAds);
  fields.Child("btnExit", btnExit);
  fields.Handler("OpenCard", [this](int index) { OpenCard(index); });
  fields.Handler("OnRewardShown", [this] { OnRewardShown(); });
  fields.Handler("OnVideoAds", [this] { OnVideoAds(); });
  fields.Handler("OnExit", [this] { CheckUnlockCharacter(); });
  fields.Handler("OnUnlock", [this] { anim->Play("HideUnlockCharacter"); });
  fields.Handler("OnUnlockHidden", [this] { Close(); });
}

void PopupBlueprint::Show(Action whenClosed) {
  onClose = std::move(whenClosed);
  isVideoAds = false;
  ShowButtons(false);
  rewardCard->SetActive(false);
  anim->Play("Start");
}

void PopupBlueprint::ShowButtons(bool shown) {
  btnExit->SetActive(shown);
  btnVideoAds->SetActive(shown);
}

void PopupBlueprint::OpenCard(int index) {
  // The first press takes the pick; further presses do nothing until OnVideoAds() clears the flag.
  if (std::exchange(isOpen, true)) return;
  const int hero = Random::Rules().Range(0, Tables().configHeroData.Count());
  // A second pick of the same hero raises its count, so hero 4 twice gives one entry of 2 instead
  // of two entries of 1. The list holds the first pick by then, which makes front() valid.
  if (isVideoAds && rewardItems.front().id == hero) {
    ++rewardItems.front().value;
  } else {
    rewardItems.push_back({hero, 1});
  }

  Node& picked = *spriteBgCards.at(index);
  picked.SetActive(false);
  rewardCard->GetNode().SetWorldPosition(picked.WorldPosition());
  rewardCard->TurnOver({RewardKind::HERO, 1, hero});
  anim->Play("ShowReward");
}

void PopupBlueprint::OnRewardShown() { isVideoAds ? CheckUnlockCharacter() : ShowButtons(true); }

void PopupBlueprint::OnVideoAds() {
  isVideoAds = true;
  isOpen = false;
  ShowButtons(false);
}

void PopupBlueprint::CheckUnlockCharacter() {
  ShowButtons(false);
  for (const BlueprintItem& item : rewardItems) {
    const int fragments = DataManager::I().GetFragment(item.id);
    // Passes over heroes already unlocked or holding fewer than 10 fragments. The first that
    // remains is announced and ends the search, so at most one is shown.
    if (HeroRecord(item.id).getUnlocked() || fragments < fragToUnlock) continue;
    anim->Play("ShowUnlockCharacter");
    unlockCard->PopUp({RewardKind::HERO, item.value, item.id});
    txtUnlockValue->SetText(fmt::format("{}/{}", fragments, fragToUnlock));
    return;
  }
  Close();
}

void PopupBlueprint::Close() {
  GetNode().Destroy();
  // The callback leaves the member before it runs, so it cannot be called twice; an empty one is
  // skipped.
  if (const Action closed = std::exchange(onClose, nullptr)) closed();
}

}  // namespace ember
