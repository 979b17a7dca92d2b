// What a test's probes saw, in order. A probe writes a line down, and the test reads the lines back, which empties the
// diary. It belongs to the run, like all process-wide state.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/run.h"

namespace ember {

struct Diary {
  std::vector<std::string> lines;
};

inline void WriteDown(std::string line) { RunState<Diary>().lines.push_back(std::move(line)); }
inline std::vector<std::string> Heard() { return std::exchange(RunState<Diary>().lines, {}); }
inline Action Say(const char* line) {
  return [line] { WriteDown(line); };
}

}  // namespace ember
