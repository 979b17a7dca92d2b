// The last stop before a team fight: the player picks three of the unlocked heroes, and may buy boosters. The team is
// stored as it changes. With a BoosterDialog3vs3Params it stands over a result popup, and starts the fight again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "modes/arena/trio_figures.h"
#include "modes/boosters/booster_dialog_base.h"

namespace ember {

class HeroUIManager;
class SelectHeroItem;

class BoosterDialog3vs3 final : public BoosterDialogBase {
 public:
  void Setup(const DialogParams& params) override;
  void WalkIn() override;
  void WalkOut() override;

  void Bind(Binder& fields) override;

 private:
  static constexpr int kNobody = -1;

  void OnNext() override;
  void OnClickHeroCard(const SelectHeroItem& card);
  void OnBtnChange(int slot);
  void Assign(int slot, int hero);
  void ShowTeam();
  int SlotOf(int hero) const;  // The first; -1 when there is none.
  bool CanPlay() const { return SlotOf(kNobody) < 0; }

  Ref<Image> btnPlay;
  std::string sprPlayNormal, sprPlayGray;
  std::vector<Ref<SelectHeroItem>> selectHeroItems;
  std::vector<Ref<Button>> btnChangeHeros;
  std::vector<Ref<HeroUIManager>> heroUIManagers;
  std::vector<Ref<Node>> objEmptySlots;
  std::vector<Ref<Text>> txtHeroNames;

  // Kept here as well, since the stored first hero never reads as nobody.
  std::array<int, kTeamSize> team{};
};

}  // namespace ember
