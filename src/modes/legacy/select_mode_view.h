// The older mode picker: four mode cards, a difficulty and a go button. Only the campaign card leads anywhere; the
// others are "coming soon". Nothing in the game switches to it.
#pragma once

#include <vector>

#include "core/game_enums.h"
#include "modes/legacy/legacy_view.h"

namespace ember {

class Image;
class Row;
class Text;
class TutorialView1;

class SelectModeView final : public LegacyView {
 public:
  GameMode currentGameMode = GameMode::VERSUS;
  GameDifficult currentDifficult = GameDifficult::EASY;

  void Setup(const ViewParams& params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnSelectMode(int mode);
  void OnDifficultChange();
  void OnGo();

  void Bind(Binder& fields) override;

 private:
  void ShowMode();

  Ref<Text> LBL_MODE_NAME, LBL_RULE, LBL_REWARD, LBL_DIFFICULT;
  std::vector<Ref<Image>> BTN_MODES;
  std::vector<Ref<Node>> imgActives;
  Ref<Node> tfContent, tfButtonBack;
  Ref<Row> horizontal;
  Ref<TutorialView1> tutorialView;
};

}  // namespace ember
