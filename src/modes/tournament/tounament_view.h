// The tournament's screen: it draws the stored bracket, starts the player's next fight, shows how the tournament ended,
// and draws a new one.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "ui/view.h"

namespace ember {

class ChampionPanel;
class TounamentNode;

class TounamentView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;
  void OnBackKey() override;

  void Bind(Binder& fields) override;

 private:
  void LoadTournamentSprite();
  void TournamentChecking();
  void OnRestart();
  void ShowHelp(bool isShown);

  std::vector<std::vector<Ref<TounamentNode>>> tounaments;  // The slots of each round.
  std::vector<std::string> icon_default;                    // The empty slot of each round.
  std::vector<Ref<Node>> objNextFight;                      // Marks the player's fight in each round.
  Ref<Image> iconWiner;
  Ref<Text> txtRound;
  Ref<Node> btnPlay, btnRestart, objBlock, objWinner, objTitle, tfContent2, objPopupHelp;
  Ref<ChampionPanel> objWin;
};

}  // namespace ember
