// Two editing tools for the fighter data: one finds the fighters whose beam or ultra plays an animation, the other
// stamps balance figures into the heroes by their starting rank.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ember {

class Record;

// Every fighter data whose beam or ultra plays `animation`, as "H3_kame/AI_E5_ultras/": "_kame" for the beam's `anim`,
// "_kames" for each matching entry of its `anims`, and "_ultra" and "_ultras" for the ultra's.
std::string FightersUsingAnimation(std::string_view animation);

// `balance` is a list of {"rank": "C", "hp": 350, "hits": [4, 4, ...]}. Each hero takes the first entry of its starting
// rank: `hp` as its `maxHP`, and hits[k] as the damage of the k-th blow of its hit list. The figures are written into
// the files of `heroFolder` that define the heroes, where they differ from what the heroes have. Returns the number of
// heroes changed.
int StampHeroBalance(const Record& balance, const std::filesystem::path& heroFolder);

}  // namespace ember
