// One mission on the panel: what it asks, how far it has come, what it pays, and its button.
#pragma once

#include <string>

#include "data/config_records.h"
#include "data/game_save_data.h"
#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"

namespace ember {

// Coins grow with the campaign.
int MissionReward(const ConfigDailyMissionRecord& mission);

class DailyTaskItem final : public Component {
 public:
  void Show(const ConfigDailyMissionRecord& mission, const DailyTaskData& progress);

  void Bind(Binder& fields) override;

 private:
  void ShowReward(const ConfigDailyMissionRecord& mission);

  Ref<Text> LBL_TASK_DESCRIPTION, LBL_TASK_PROGRESS, LBL_REWARD, LBL_CLAIM;
  Ref<Image> imgProgress, img_Reward, imgButton;
  Ref<Button> BTN_CLAIM;
  Ref<Node> objReady, objClaimed;
  std::string sprite_coin, sprite_gem, spriteButtonDoing, spriteButtonCollect, spriteButtonDefault;
};

}  // namespace ember
