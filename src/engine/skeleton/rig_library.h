// The run's rigs, each read once however many skeleton documents stand for it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run.h"
#include "engine/skeleton/rig.h"

namespace ember {

class RigLibrary final {
 public:
  struct Entry {
    const Rig* rig = nullptr;
    std::string skin;  // The one that it starts in.
  };

  static RigLibrary& I() { return RunState<RigLibrary>(); }

  const Entry& Get(std::string_view path);
  // Every skeleton there is: the documents that no other includes.
  static std::vector<std::string> Paths();
  // Reads a skeleton with all its skins, so that whatever is wrong with it throws.
  void Check(std::string_view path);

 private:
  std::map<std::string, Rig, std::less<>> rigs;
  std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace ember
