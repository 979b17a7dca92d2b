/*
 * Gathers the characters to keep into one sorted list, then has pyftsubset cut each font down to
 * it, with the fonts handled in parallel. The list is built once, before the parallel part, and is
 * shared read-only. It also forms part of the cache key, so a change in the characters asks for a
 * new subset.
 */
#include "baker/fonts.h"

#include <utf8cpp/utf8.h>

#include <array>
#include <cstddef>
#include <locale>
#include <set>
#include <string>
#include <utility>

#include "baker/files.h"
#include "baker/process.h"

namespace ember::baker {
namespace {

struct Font {
  const char* name;
  const char* file;
};

constexpr std::array<Font, 2> kFonts{{
    {"fonts/black.otf", "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf"},
    {"fonts/bold.otf", "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"},
}};

// Both ends of a range are included: the one from Ạ to ỹ runs from U+1EA0 to U+1EF9.
constexpr std::array<std::pair<wchar_t, wchar_t>, 10> kAlwaysKept{{
    {L' ', L'~'},
    {L'\u00a0', L'ÿ'},
    {L'Ă', L'ă'},
    {L'Đ', L'đ'},
    {L'Ĩ', L'ĩ'},
    {L'Ũ', L'ũ'},
    {L'Ơ', L'ơ'},
    {L'Ư', L'ư'},
    {L'Ạ', L'ỹ'},
    {L'–', L'…'},
}};

// Hexadecimal code points, one a line.
std::string CharacterList(std::string_view texts) {
  // The set sorts and removes duplicates, so texts with the same characters give the same list,
  // and the same cache key, in whatever order they come.
  std::set<wchar_t> characters{L'€', L'₫', L'−'};
  for (const auto& [first, last] : kAlwaysKept) {
    for (wchar_t character = first; character <= last; ++character) characters.insert(character);
  }
  // The classic locale need not change the case of letters beyond ASCII. The constructor throws if
  // the system lacks this locale.
  const std::locale unicode("C.UTF-8");
  for (auto at = texts.begin(); at != texts.end();) {
    // This call also moves `at` past the whole sequence, and throws on malformed UTF-8.
    const auto character = static_cast<wchar_t>(utf8::next(at, texts.end()));
    // Whatever is skipped here is already in the first kept range or is a control character such
    // as a line break.
    if (character > L'~') {
      characters.insert({character, std::toupper(character, unicode), std::tolower(character, unicode)});
    }
  }
  std::string list;
  for (const wchar_t character : characters) list += fmt::format("{:x}\n", static_cast<unsigned>(character));
  return list;
}

}  // namespace

void BakeFonts(std::string_view texts, const Cache& cache, Output& output) {
  const std::string characters = CharacterList(texts);
  InParallel(kFonts.size(), [&](std::size_t i) {
    const Font& font = kFonts[i];
    if (!fs::exists(font.file)) throw BakeError("{} is missing; install fonts-mplus", font.file);
    const fs::path baked = cache.Get("font1", font.file + characters, [&](const fs::path& folder) {
      WriteFile(folder / "characters.txt", characters);
      Run({"pyftsubset", font.file, "--unicodes-file=" + (folder / "characters.txt").string(),
           "--output-file=" + (folder / "font.otf").string(), "--layout-features=kern", "--no-hinting",
           "--desubroutinize", "--notdef-outline", "--name-IDs=*"});
    });
    output.Copy(font.name, baked / "font.otf");
  });
}

}  // namespace ember::baker
