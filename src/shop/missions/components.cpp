/*
 * It makes the mission panel and its rows known to the component registry under their names.
 */
#include "shop/missions/components.h"

#include "shop/missions/daily_task_item.h"
#include "shop/missions/daily_task_panel.h"

namespace ember {

void RegisterMissionComponents(ComponentRegistry& registry) {
  registry.Add<DailyTaskPanel>("DailyTaskPanel");
  registry.Add<DailyTaskItem>("DailyTaskItem");
}

}  // namespace ember
