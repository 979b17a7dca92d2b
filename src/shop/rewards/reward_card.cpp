#include "shop/rewards/reward_card.h"

#include <algorithm>
#include <utility>

#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"

namespace ember {
namespace {

int FragmentsNeeded(int hero) {
  if (!HeroRecord(hero).getUnlocked()) return UpgradeCosts().GetFragmentUnlock(hero).value;
  return PlayState::I().isTutorial ? 1 : UpgradeCosts().GetFragmentUpgrade(hero);
}

}  // namespace

void RewardCard::Bind(Binder& fields) {
  fields.Sibling(clips);
  fields.Child("cardBack", back);
  fields.Child("cardFace", face);
  fields.Children("cardLight", lights);
  fields.Child("cardBar", objProgress);
  fields.Child("cardBarFill", imgProgress);
  fields.Child("cardBarText", txtPogress);
  fields.Child("cardBarArrow", objArrow);
  fields.Required("spritesProgress", spritesProgress);
  fields.Handler("OnFaceUp", [this] { OnFaceUp(); });
}

void RewardCard::Dress(const Reward& reward, bool faceUp) {
  shown = reward;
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
  clips->Play(reward.item == RewardKind::HERO && RankOf(reward) > ToInt(ERank::B) ? "TurnRare" : "Turn");
}

void RewardCard::OnFaceUp() {
  back->SetActive(false);
  face->SetActive(true);
  if (const Action onFace = std::exchange(whenFaceUp, nullptr)) onFace();
}

void RewardCard::ShowFragments() {
  if (shown.item != RewardKind::HERO) return;
  const int held = DataManager::I().GetFragment(shown.id), needed = FragmentsNeeded(shown.id);
  const bool enough = held >= needed;
  objProgress->SetActive(true);
  objArrow->SetActive(enough);
  imgProgress->SetSprite(spritesProgress.at(enough ? 0 : 1));
  imgProgress->fill = std::min(1.f, static_cast<float>(held) / static_cast<float>(needed));
  txtPogress->SetText(fmt::format("{}/{}", held, needed));
}

void RewardCard::RaiseAmount(int value) {
  face->ShowAmount(value);
  ShowFragments();
  clips->Play("Pop");
}

}  // namespace ember
