// A program's arguments. Take the options first; what is left are the words. Anything malformed or unknown throws
// std::invalid_argument with a message for the user.
#pragma once

#include <charconv>
#include <functional>
#include <stdexcept>

#include "platform/host.h"

namespace ember::platform {

template <class Number>
Number ToNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("'" + std::string(text) + "' is not a number that fits here");
  return value;
}

class CommandLine final {
 public:
  // Runs a program's body. Answers --help with `usage`, and turns an exception into a message and an exit status.
  static int Main(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& body);

  explicit CommandLine(std::vector<std::string> arguments) : arguments(std::move(arguments)) {}

  bool Flag(std::string_view name);
  std::optional<std::string> Value(std::string_view name);
  std::optional<ScreenSize> Size();                // --size WxH
  void ReadLaunchOptions(LaunchOptions& options);  // --developer, --editor, --seed N, --set NAME=VALUE

  template <class T>
  T Number(std::string_view name, T fallback) {
    const auto text = Value(name);
    return text ? ToNumber<T>(*text) : fallback;
  }

  const std::vector<std::string>& Words(std::size_t least, std::size_t most) const;
  const std::vector<std::string>& Rest() const { return arguments; }

 private:
  std::vector<std::string> arguments;
};

}  // namespace ember::platform
