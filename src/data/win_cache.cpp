#include "data/win_cache.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/stored_record.h"

namespace ember {

std::string ToJson(const WinCache& cache) {
  const nlohmann::ordered_json object = {{"level", cache.level},
                                         {"map", cache.map},
                                         {"dif", cache.dif},
                                         {"isWin", cache.isWin},
                                         {"isStars", cache.isStars}};
  return object.dump();
}

WinCache ParseWinCache(std::string_view text) {
  WinCache cache;
  ReadJsonObject(text, [&](const Record& stored) {
    // Read as they are, so that a win outside the campaign is not taken for one of its first level.
    stored.Value("level", cache.level);
    stored.Value("map", cache.map);
    ReadIndex(stored, "dif", cache.dif, kDifficultyCount);
    stored.Value("isWin", cache.isWin);
    const auto stars = stored["isStars"].As<std::vector<bool>>();
    if (stars.size() != cache.isStars.size()) stored["isStars"].Fail("must have three entries");
    std::copy(stars.begin(), stars.end(), cache.isStars.begin());
  });
  return cache;
}

}  // namespace ember
