// The run's log, and the guard that keeps a failing callback from ending the frame.
#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

namespace ember {

// Content that is missing or malformed. The message names the file and the item.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, std::string_view)>;

// Without a sink, and outside a run, warnings and errors go to standard error.
void SetLogSink(LogSink sink);
void Log(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Calls `callback` and logs what it throws.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Log(LogLevel::Error, error.what());
  }
}

}  // namespace ember
