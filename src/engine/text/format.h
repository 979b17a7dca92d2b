// Positional formats as the text tables use them: "{0}", "{1:00}", "{0:0.0}", "{0,5:0.##}", "{0:N0}", "{0:P0}", and
// "{{" for a brace. A format that is malformed or asks for a missing argument throws a ContentError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ember {

struct FormatArgument {
  template <class T>
  FormatArgument(const T& argument) {
    if constexpr (std::is_integral_v<T>) {
      value = static_cast<std::int64_t>(argument);
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<double>(argument);
    } else {
      value = std::string_view(argument);
    }
  }

  std::variant<std::int64_t, double, std::string_view> value;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, {FormatArgument(args)...});
}

}  // namespace ember
