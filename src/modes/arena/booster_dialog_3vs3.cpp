/*
 * Edits a team of three and writes each change straight through to GameManager. Setup loads the
 * stored heroes, WalkIn fills the cards, and each later change goes through Assign and then
 * ShowTeam, which redraws slots, cards and button from team. OnNext checks heroes, team and lives
 * in that order before it spends anything.
 */
#include "modes/arena/booster_dialog_3vs3.h"

#include <algorithm>
#include <numeric>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/scene/binder.h"
#include "modes/arena/select_hero_item.h"
#include "shop/heroes/hero_ui_manager.h"
#include "ui/messages.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

StoredInt& StoredHero(int slot) {
  GameManager& game = GameManager::I();
  return *std::array{&game.player, &game.player2, &game.player3}.at(slot);
}

// The unlocked ones first, and of those the higher ranks.
std::array<int, kHeroCount> HeroesInGridOrder() {
  // Locked heroes get -1, below each rank. The stable sort leaves equals in table order: ranks 2,
  // locked, 3, 2 give heroes 2, 0, 3, 1.
  const auto standing = [](int hero) {
    return HeroRecord(hero).getUnlocked() ? ToInt(HeroRecord(hero).getRank()) : -1;
  };
  std::array<int, kHeroCount> heroes{};
  std::iota(heroes.begin(), heroes.end(), 0);
  std::stable_sort(heroes.begin(), heroes.end(), [&](int a, int b) { return standing(a) > standing(b); });
  return heroes;
}

// Unlocked heroes sort to the front, so if the third is unlocked there are at least three.
bool OwnsATeam() { return HeroRecord(HeroesInGridOrder()[kTeamSize - 1]).getUnlocked(); }

}  // namespace

void BoosterDialog3vs3::Bind(Binder& fields) {
  BoosterDialogBase::Bind(fields);
  fields.Child("btnPlay", btnPlay);
  fields.Required("sprPlayNormal", sprPlayNormal);
  fields.Required("sprPlayGray", sprPlayGray);
  fields.Children("selectHeroItems", selectHeroItems, kHeroCount);
  fields.Children("btnChangeHeros", btnChangeHeros, kTeamSize);
  fields.Children("heroUIManagers", heroUIManagers, kTeamSize);
  fields.Children("objEmptySlots", objEmptySlots, kTeamSize);
  fields.Children("txtHeroNames", txtHeroNames, kTeamSize);
  fields.Handler("OnClickHeroCard", [this](int card) { OnClickHeroCard(*selectHeroItems.at(card)); });
  fields.Handler("OnBtnChange", [this](int slot) { OnBtnChange(slot); });
}

// Other screens set the first hero, perhaps to one who is in the team already.
void BoosterDialog3vs3::Setup(const DialogParams& params) {
  BoosterDialogBase::Setup(params);
  // Must come before the loop: entries left over, or the initial zeros, would look like heroes
  // already picked. Stored 4, 4, 7 then loads as 4, nobody, 7.
  team.fill(kNobody);
  for (int slot = 0; slot < kTeamSize; ++slot) {
    const int hero = StoredHero(slot);
    Assign(slot, SlotOf(hero) < 0 ? hero : kNobody);
  }
}

void BoosterDialog3vs3::WalkIn() {
  BoosterDialogBase::WalkIn();
  const std::array heroes = HeroesInGridOrder();
  for (int card = 0; card < kHeroCount; ++card) selectHeroItems[card]->OnShow(heroes[card]);
  ShowTeam();
}

void BoosterDialog3vs3::WalkOut() {
  // An empty first slot has put kNobody into player, so the story's hero takes its place.
  if (team[0] == kNobody) GameManager::I().player = GameManager::I().cachePlayerStory;
}

// Asked for kNobody, it finds the first empty slot; CanPlay and OnClickHeroCard rely on that.
int BoosterDialog3vs3::SlotOf(int hero) const {
  const auto found = std::find(team.begin(), team.end(), hero);
  return found == team.end() ? -1 : static_cast<int>(found - team.begin());
}

void BoosterDialog3vs3::Assign(int slot, int hero) { StoredHero(slot) = team.at(slot) = hero; }

void BoosterDialog3vs3::ShowTeam() {
  for (int slot = 0; slot < kTeamSize; ++slot) {
    const bool isFilled = team[slot] != kNobody;
    btnChangeHeros[slot]->interactable = isFilled;
    objEmptySlots[slot]->SetActive(!isFilled);
    txtHeroNames[slot]->SetText(isFilled ? HeroRecord(team[slot]).name : "");
    isFilled ? heroUIManagers[slot]->OnShow(team[slot]) : heroUIManagers[slot]->SetActive(false);
  }
  for (const SelectHeroItem* card : selectHeroItems) card->SetSelected(SlotOf(card->fighterIndex) >= 0);
  // Only the picture changes here; OnNext makes its own check and says what is missing.
  btnPlay->SetSprite(CanPlay() ? sprPlayNormal : sprPlayGray);
}

void BoosterDialog3vs3::OnClickHeroCard(const SelectHeroItem& card) {
  tutorialView->OnNextTutorial();
  // The card of a picked hero works as a switch and frees its slot. With the team full, other
  // cards do nothing; otherwise the first gap is filled, so 4, nobody, 7 and a press on 2 give 4,
  // 2, 7.
  if (const int held = SlotOf(card.fighterIndex); held >= 0) return OnBtnChange(held);
  if (CanPlay()) return;
  PlaySound(MenuSoundIndex::CHAR_SELECTED);
  Assign(SlotOf(kNobody), card.fighterIndex);
  ShowTeam();
}

void BoosterDialog3vs3::OnBtnChange(int slot) {
  PlayClick();
  Assign(slot, kNobody);
  ShowTeam();
}

void BoosterDialog3vs3::OnNext() {
  if (!OwnsATeam()) {
    ShowMessageWithOption("Unlock 3 heroes to play!", "GO", [this] {
      Close();
      ViewManager::SwitchBehindCurtain(ViewIndex::ShopView);
    });
    return;
  }
  if (!CanPlay()) {
    ShowMessage("not enought hero to continue");
    return;
  }
  if (!CheckLives()) return;
  SpendLives();
  Close();

  GameManager& game = GameManager::I();
  const auto* replay = arguments.Find<BoosterDialog3vs3Params>();
  if (!replay || replay->eType != BoosterDialogParams::EType::REPLAY) {
    LogInfo("no ads");
    return game.OnPlay();
  }
  // A replay names its own opponents, so they replace those in GameManager before the match is
  // reset.
  game.npc = replay->npc;
  game.npc2 = replay->npc2;
  game.npc3 = replay->npc3;
  game.ResetVernusMatch();
  LeaveBattle();
}

}  // namespace ember
