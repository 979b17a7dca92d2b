// The folder of baked content. A file is rewritten only when its bytes change, so build steps that depend on it stay
// quiet, and only files that an earlier bake wrote are ever removed.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "baker/files.h"

namespace ember::baker {

class Output final {
 public:
  explicit Output(fs::path folder) : root(std::move(folder)) {}

  // `name` is relative to the folder. Safe from any thread; a name written twice is an error.
  void Write(const std::string& name, std::string_view bytes);
  void Copy(const std::string& name, const fs::path& from) { Write(name, ReadFile(from)); }

  // Removes what earlier bakes wrote and this one did not.
  void RemoveStale();

 private:
  fs::path root;
  std::mutex mutex;
  std::set<std::string> written;
};

}  // namespace ember::baker
