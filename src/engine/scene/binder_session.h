// What the binders of one template instance share: the handlers declared so far, and the calls that wait for them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/binder.h"

namespace ember {

struct Binder::Session {
  struct Declared {
    Action plain;
    std::function<void(int)> numbered;
  };

  struct Call {
    const Binder* from;
    std::string text;
    Action* target;
  };

  void ResolveCalls() const;

  std::map<std::pair<const Node*, std::string>, Declared> handlers;
  std::vector<Call> calls;
};

}  // namespace ember
