// Tells a screen that its opening clip has ended: the clip's event AnimationMapComplete calls the handler that
// `eventComplete` names.
#pragma once

#include <string>

#include "engine/scene/binder.h"
#include "engine/scene/component.h"

namespace ember {

class AnimationSelectMap final : public Component {
 public:
  void Bind(Binder& fields) override {
    std::string call;
    fields.Required("eventComplete", call);
    fields.ResolveHandler(call, eventComplete);
    fields.Handler("AnimationMapComplete", [this] { eventComplete(); });
  }

 private:
  Action eventComplete;
};

}  // namespace ember
