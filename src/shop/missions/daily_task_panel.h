// The day's missions, on a panel that slides in over the main menu. Every second mission claimed opens one of five
// chests. The screens that do the work count the progress, through DataManager::UpdateDailyMission.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/tween.h"
#include "engine/ui/scroll_list.h"
#include "shop/missions/daily_task_item.h"

namespace ember {

class DailyTaskPanel final : public Component {
 public:
  // Both redraw the panel and say whether a mission can be claimed; the first also puts the panel away at once.
  bool CheckDailyTask();
  bool ReCheckDailyTask() { return LoadDailyTaskData(); }

  void Open();
  void Close();
  bool IsOpen() const { return objBgBlack->ActiveSelf(); }

  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  bool LoadDailyTaskData();
  void ShowChests();
  Tween SlideTo(float x);
  void OnClaim(int taskIndex);
  void OnGetRewardProgress(int idReward);

  Ref<Node> rectTrans, objBgBlack;
  Ref<ScrollList> taskScroll;
  std::vector<Ref<DailyTaskItem>> dailyTaskList;  // By row of the table.
  Ref<Text> txtProgress;
  Ref<Image> imgProgress;
  std::vector<Ref<Image>> imgIconProgress;
  std::vector<Ref<Node>> objProgressComplete, animRewardProgress;
  std::vector<std::string> spriteIconProgressDefault, spriteIconProgressComplete;
  Tween slide, filling;
};

}  // namespace ember
