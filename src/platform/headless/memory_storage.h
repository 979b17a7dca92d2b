// A store that lasts as long as its host, and fails on request.
#pragma once

#include <stdexcept>

#include "platform/host.h"

namespace ember::platform {

class MemoryStorage final : public Storage {
 public:
  std::map<std::string, std::string> values;
  std::optional<std::string> failure;  // While set, both operations throw it.

  std::map<std::string, std::string> Load() override {
    if (failure) throw std::runtime_error(*failure);
    return values;
  }

  void Commit(std::span<const Change> changes) override {
    if (failure) throw std::runtime_error(*failure);
    for (const Change& change : changes) {
      if (change.value) {
        values[change.key] = *change.value;
      } else {
        values.erase(change.key);
      }
    }
  }
};

}  // namespace ember::platform
