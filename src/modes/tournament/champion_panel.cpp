/*
 * Offers the champion's three prizes and pays them through one of two exits, plain or doubled.
 * Show starts IEShowWin, which draws the prizes, fills the cards and reveals the refusal button
 * after two seconds. Both exits begin by testing isChampionPaid, which Pay sets.
 */
#include "modes/tournament/champion_panel.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/ui/clip_animation.h"
#include "shop/heroes/hero_ui_manager.h"

namespace ember {
namespace {

constexpr char kLocation[] = "TournamentView";
constexpr int kFragments = 10, kGems = 50, kStones = 1;
constexpr float kBeforeNoThanks = 2, kDoubledSeconds = 1;

}  // namespace

void ChampionPanel::Bind(Binder& fields) {
  // The array has a fixed size of three, so the cards can be bound before a prize has been drawn.
  fields.Children("prize", cards, static_cast<int>(prizes.size()));
  fields.Child("heroUI", heroUI);
  fields.Child("objNoThanks", objNoThanks);
  fields.Child("btnX2Reward", btnX2Reward);
  fields.Handler("OnNoThank", [this] { OnNoThank(); });
  fields.Handler("OnX2Reward", [this] { OnX2Reward(); });
}

void ChampionPanel::Show() {
  SetActive(true);
  Start(IEShowWin());
}

Routine ChampionPanel::IEShowWin() {
  const GameManager& game = GameManager::I();
  // The hero and the epic stone are drawn at each showing, so an offer that was left unpaid can
  // come back with others.
  prizes = {Reward{RewardKind::HERO, kFragments, game.RandomHero()}, Reward{RewardKind::GEM, kGems},
            Reward{RewardKind::STONE, kStones, game.RandomStoneEpic()}};
  FillSlots(cards, prizes);
  heroUI->OnShow(game.player);
  PlaySound(MenuSoundIndex::UNLOCK);
  objNoThanks->SetActive(false);
  btnX2Reward->SetActive(true);
  co_await Seconds(kBeforeNoThanks);
  objNoThanks->SetActive(true);
}

void ChampionPanel::OnNoThank() {
  // A refusal during the video would pay the single prizes, and the doubled ones would follow once
  // it was watched.
  if (DataManager::I().isChampionPaid || video.IsRunning()) return;
  PlayClick();
  Pay();
  SetActive(false);
}

void ChampionPanel::OnX2Reward() {
  if (DataManager::I().isChampionPaid) return;
  PlaySound(MenuSoundIndex::CHOOSE);
  video.Show(kLocation, [this](bool watched) {
    if (!watched) return;
    // IEShowWin may still be in its two-second wait, and would then show the refusal button over
    // the doubled prizes.
    StopRoutines();
    Start(PayDouble());
  });
}

Routine ChampionPanel::PayDouble() {
  btnX2Reward->SetActive(false);
  objNoThanks->SetActive(false);
  // Doubled in place, so the cards and Pay both see 20 fragments, 100 gems and 2 stones.
  for (Reward& prize : prizes) prize.value *= 2;
  FillSlots(cards, prizes);
  GetNode().Get<ClipAnimation>()->Play("Double");
  Pay();
  co_await Seconds(kDoubledSeconds);
  SetActive(false);
}

void ChampionPanel::Pay() {
  DataManager::I().isChampionPaid = true;
  for (std::size_t i = 0; i < prizes.size(); ++i)
    CreditFlying(prizes[i], kLocation, cards[i]->GetNode().WorldPosition());
}

}  // namespace ember
