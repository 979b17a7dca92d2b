// Letter case for UTF-8 text in the game's languages.
#pragma once

#include <string>
#include <string_view>

namespace ember {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Changes only the first character. Throws std::invalid_argument for an empty text.
std::string FirstCharToUpper(std::string_view input);
std::string ToTitleCase(std::string_view input);

}  // namespace ember
