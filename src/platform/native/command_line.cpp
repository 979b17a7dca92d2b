/*
 * Takes a program's options out of one shared argument list, so that what remains are its words.
 * Flag and Value erase what they match, and Size and ReadLaunchOptions are built on them. Words
 * has to come after them, since it rejects an argument that still begins with two dashes. Main
 * wraps the run and turns exceptions into exit statuses: 2 with the usage for a bad argument, 1
 * for another failure.
 */
#include "platform/native/command_line.h"

#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

namespace ember::platform {

int CommandLine::Main(int argc, char** argv, std::string_view usage, const std::function<int(CommandLine&)>& body) {
  try {
    CommandLine line({argv + 1, argv + argc});
    if (!line.Flag("--help")) return body(line);
    fmt::print("{}", usage);
    return 0;
  } catch (const std::invalid_argument& error) {
    fmt::print(stderr, "{}\n{}", error.what(), usage);
    return 2;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

// Removes every occurrence, so a repeated flag does not reach Words as an unknown option.
bool CommandLine::Flag(std::string_view name) { return std::erase(arguments, name) > 0; }

std::optional<std::string> CommandLine::Value(std::string_view name) {
  const auto option = std::find(arguments.begin(), arguments.end(), name);
  if (option == arguments.end()) return std::nullopt;
  if (option + 1 == arguments.end()) throw std::invalid_argument(fmt::format("{} needs a value", name));
  std::string value = option[1];
  // Takes the first occurrence and leaves later ones, which is how ReadLaunchOptions can loop over
  // a repeated --set.
  arguments.erase(option, option + 2);
  return value;
}

std::optional<ScreenSize> CommandLine::Size() {
  constexpr int kSmallest = 64, kLargest = 8192;
  const auto text = Value("--size");
  if (!text) return std::nullopt;
  // 1280x720 splits at index 4 into 1280 and 720. A second x stays in the height, where ToNumber
  // refuses it.
  const std::size_t cross = text->find('x');
  if (cross == std::string::npos) throw std::invalid_argument("--size needs a width and a height, such as 1280x720");
  const ScreenSize size{ToNumber<int>(text->substr(0, cross)), ToNumber<int>(text->substr(cross + 1))};
  if (std::min(size.width, size.height) < kSmallest || std::max(size.width, size.height) > kLargest)
    throw std::invalid_argument(fmt::format("--size must be from {} to {} pixels each way", kSmallest, kLargest));
  return size;
}

void CommandLine::ReadLaunchOptions(LaunchOptions& options) {
  options.developer = Flag("--developer");
  options.editor = Flag("--editor");
  if (const auto seed = Value("--seed")) options.seed = ToNumber<std::uint64_t>(*seed);
  while (const auto setting = Value("--set")) {
    // The first equals sign splits: a=b=c sets a to "b=c", and a= sets an empty value.
    const std::size_t equals = setting->find('=');
    if (equals == 0 || equals == std::string::npos) throw std::invalid_argument("--set needs NAME=VALUE");
    options.settings[setting->substr(0, equals)] = setting->substr(equals + 1);
  }
}

const std::vector<std::string>& CommandLine::Words(std::size_t least, std::size_t most) const {
  for (const std::string& argument : arguments)
    if (argument.starts_with("--")) throw std::invalid_argument(fmt::format("unknown option {}", argument));
  if (arguments.size() < least) throw std::invalid_argument("too few arguments");
  if (arguments.size() > most) throw std::invalid_argument(fmt::format("unexpected argument '{}'", arguments[most]));
  return arguments;
}

}  // namespace ember::platform
