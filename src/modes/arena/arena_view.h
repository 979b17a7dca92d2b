// The arena: one tab leads into the tournament, the other shows each chapter's trio of bosses and starts a fight of
// three against three.
#pragma once

#include <vector>

#include "engine/ui/toggle.h"
#include "modes/arena/trio_figures.h"
#include "ui/view.h"

namespace ember {

class ArenaView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnToggle(int id);
  void OnSelectDif(int dif);
  void OnChangeBoss3vs3(bool isNext);
  void OnShowBoss();
  void OnNext3vs3() const;

  std::vector<NPC3vs3> npc3vs3s;     // By chapter,
  std::vector<Ref<Node>> objVistas;  // as are the landscapes behind them.
  std::vector<Ref<Toggle>> toggles;
  Ref<TrioFigures> imgBoss;
  Ref<Text> txtTitle3vs3, txtDif3vs3, txtRewardCount, txtRewardRate;
  Ref<Button> btnPreBoss, btnNextBoss, btnPreDif, btnNextDif;
  Ref<Node> panelTournament, panel3vs3, objLock, objTournamentLock, objTicket, objGem, objTitle, rtfPanel, rtfToggle;

  int dif3vs3 = 0;
  int currenMap3vs3 = 0;
};

}  // namespace ember
