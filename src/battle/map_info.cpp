/*
 * Finds the stage by its tag and reads its box and start points from the template.
 */
#include "battle/map_info.h"

#include <stdexcept>

#include "engine/scene/binder.h"
#include "engine/scene/scenes.h"

namespace ember {

// Searches anew on each call and keeps nothing, so a replaced stage is picked up. A tagged node
// without a MapInfo fails just like a missing one.
MapInfo& MapInfo::Current() {
  const Node* stage = Scenes::I().FindByTag("MAP");
  MapInfo* map = stage ? stage->Get<MapInfo>() : nullptr;
  if (!map) throw std::logic_error("No stage with a MapInfo and the tag MAP: place it before the fighters");
  return *map;
}

void MapInfo::Bind(Binder& fields) {
  fields.Required("left", left);
  fields.Required("right", right);
  fields.Required("sky", sky);
  fields.Required("ground", ground);
  fields.Child("p1SpawmPoint", p1SpawmPoint);
  fields.Child("p2SpawmPoint", p2SpawmPoint);
}

}  // namespace ember
