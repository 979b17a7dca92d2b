// The hook for a second event tracker. None is attached, so events end here.
#pragma once

#include <string_view>

#include "core/scene_singleton.h"

namespace ember {

class TrackingManager final : public SceneSingleton<TrackingManager> {
 public:
  void TrackEvent(std::string_view /*name*/) {}
};

}  // namespace ember
