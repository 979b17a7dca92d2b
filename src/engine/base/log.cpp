/*
 * Passes a line to the run's sink, or without one prints warnings and errors to standard error and
 * drops information. Setting a sink uses the run's state directly.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/run.h"

namespace ember {
namespace {

struct LogState {
  LogSink sink;
};

}  // namespace

void SetLogSink(LogSink sink) { RunState<LogState>().sink = std::move(sink); }

void Log(LogLevel level, std::string_view line) {
  if (Run::Exists() && RunState<LogState>().sink) {
    RunState<LogState>().sink(level, line);
  } else if (level != LogLevel::Info) {
    fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
  }
}

}  // namespace ember
