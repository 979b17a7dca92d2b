/*
 * It turns one mission record and the player's progress on it into a row: texts, bar, reward and
 * button. The panel calls Show for every row at each redraw, so Show sets both outcomes of each
 * state and leaves nothing over from an earlier mission. MissionReward is also what the panel pays
 * from, which keeps a coin label equal to the payout.
 */
#include "shop/missions/daily_task_item.h"

#include <algorithm>

#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"

namespace ember {

// Only coins scale. With a base of 100 and MapCurrent at 3 the result is 100 + 2 * 3 * 100 = 700;
// at 0 it is the plain 100.
int MissionReward(const ConfigDailyMissionRecord& mission) {
  if (mission.reward_type != CurrencyType::ZENIE) return mission.reward;
  return mission.reward + 2 * DataManager::I().MapCurrent * mission.reward;
}

void DailyTaskItem::Bind(Binder& fields) {
  fields.Child("LBL_TASK_DESCRIPTION", LBL_TASK_DESCRIPTION);
  fields.Child("LBL_TASK_PROGRESS", LBL_TASK_PROGRESS);
  fields.Child("LBL_REWARD", LBL_REWARD);
  fields.Child("LBL_CLAIM", LBL_CLAIM);
  fields.Child("imgProgress", imgProgress);
  fields.Child("img_Reward", img_Reward);
  fields.Child("BTN_CLAIM", BTN_CLAIM);
  // The same child is bound twice, once as a button and once as the image whose sprite changes.
  fields.Child("BTN_CLAIM", imgButton);
  fields.Child("objReady", objReady);
  fields.Child("objClaimed", objClaimed);
  fields.Required("sprite_coin", sprite_coin);
  fields.Required("sprite_gem", sprite_gem);
  fields.Required("spriteButtonDoing", spriteButtonDoing);
  fields.Required("spriteButtonCollect", spriteButtonCollect);
  fields.Required("spriteButtonDefault", spriteButtonDefault);
}

void DailyTaskItem::Show(const ConfigDailyMissionRecord& mission, const DailyTaskData& progress) {
  // A claimed mission counts as full whatever number is stored. With a target of 5, a count of 7
  // shows as 5/5.
  const int done = progress.isClaimed ? mission.target : std::min(progress.number, mission.target);
  const bool isReady = done == mission.target && !progress.isClaimed;
  LBL_TASK_DESCRIPTION->SetText(Localized(mission.desciption, mission.target));
  LBL_TASK_PROGRESS->SetText(fmt::format("{}/{}", done, mission.target));
  imgProgress->fill = static_cast<float>(done) / static_cast<float>(mission.target);
  ShowReward(mission);

  objReady->SetActive(isReady);
  objClaimed->SetActive(progress.isClaimed);
  // The button stays usable while the mission is under way, because a press then leads to the
  // place where it is done.
  BTN_CLAIM->interactable = !progress.isClaimed;
  if (progress.isClaimed) {
    LBL_CLAIM->SetKey("Quest.Completed");
    imgButton->SetSprite(spriteButtonDefault);
  } else {
    LBL_CLAIM->SetKey(isReady ? "Chest.Collect" : "Heroes.Go");
    imgButton->SetSprite(isReady ? spriteButtonCollect : spriteButtonDoing);
  }
}

void DailyTaskItem::ShowReward(const ConfigDailyMissionRecord& mission) {
  const bool paysCoins = mission.reward_type == CurrencyType::ZENIE;
  img_Reward->SetSprite(paysCoins ? sprite_coin : sprite_gem);
  if (paysCoins) return LBL_REWARD->SetText(MissionReward(mission));
  LBL_REWARD->SetText(fmt::format("x{}", mission.reward * (DataManager::I().saveData.doubleDailyTaskReward ? 2 : 1)));
}

}  // namespace ember
