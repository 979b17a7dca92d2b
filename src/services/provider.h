// A service manager talks to whichever component of its own node implements the service, so the scene picks the
// provider.
#pragma once

#include "engine/scene/component.h"

namespace ember {

template <class Service>
Service& ProviderOf(const Component& manager) {
  Service* service = manager.GetNode().Get<Service>();
  if (!service)
    throw ContentError(fmt::format("the node '{}' has no provider for its service", manager.GetNode().name));
  return *service;
}

}  // namespace ember
