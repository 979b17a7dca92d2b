// Results of slow steps, kept on disk under a hash of their inputs and shared by every checkout.
// An entry appears whole or not at all, so several bakers may use one cache at once. It can be deleted at any time
// between runs.
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "baker/files.h"

namespace ember::baker {

class Cache final {
 public:
  explicit Cache(fs::path folder) : root(std::move(folder)) {}

  // $XDG_CACHE_HOME/emberfist, or ~/.cache/emberfist.
  static fs::path UserFolder();

  // The folder that `make` filled for these inputs, now or in an earlier run. `step` names the step and ends in a
  // revision number, to be raised whenever the step's code changes what it makes.
  fs::path Get(std::string_view step, std::string_view inputs, const std::function<void(const fs::path&)>& make) const;

  // Removes the entries that no run has asked for in two weeks.
  void Prune() const;

 private:
  fs::path root;
};

}  // namespace ember::baker
