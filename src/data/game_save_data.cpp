/*
 * Turns the saved record into JSON text and back, and repairs balances that are below zero.
 * VisitMembers is the one list of keys for both directions: MemberWriter copies each member into a
 * JSON object, and MemberReader fills it from a parsed one. Parsing starts from a fresh record,
 * lays the text over it and then corrects the members that serve as an index. WalletMembers lists
 * the balances a second time, under the same keys.
 */
#include "data/game_save_data.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "data/stored_record.h"

namespace ember {
namespace {

using Json = nlohmann::ordered_json;
using DailyTasks = std::map<int, DailyTaskData>;

// Written for whoever reads the text, and ignored when it is read back.
struct Derived {
  int value;
};

// Every member under its key, in the order of the stored text.
template <class Data, class Visitor>
void VisitMembers(Data& data, const Visitor& visit) {
  // `Data` is const when writing and mutable when reading, so a member added here is handled both
  // ways. A renamed key makes the stored value count as absent.
  visit("cv", data.codeVersion);
  for (int kind = 0; kind < kStoneKinds; ++kind) visit(fmt::format("stone_{}", kind), data.stones[kind]);
  visit("isGetFreeVideoReward", data.isGetFreeVideoReward);
  visit("isUnlockAds", data.isUnlockAds);
  visit("get_online_reward_counter", data.get_online_reward_counter);
  visit("get_online_reward_counter_video", data.get_online_reward_counter_video);
  visit("freeRevival", data.freeRevival);
  visit("commonkey", data.commonkey);
  visit("epickey", data.epickey);
  visit("ticket_spin", data.ticket_spin);
  visit("zeni", data.zeni);
  visit("diamond", data.diamond);
  visit("buffgold", data.buffgold);
  visit("dayLogin", data.dayLogin);
  visit("playedDay", data.playedDay);
  // Both values follow from `playedDay`: on day 30 the week is min(4, 3) = 3 and the gift day 3 *
  // 7 + 2 = 23.
  visit("Week", Derived{data.Week()});
  visit("DailyGiftDay", Derived{data.DailyGiftDay()});
  visit("ratingCounter", data.ratingCounter);
  visit("rewardVideoView", data.rewardVideoView);
  visit("doubleDailyTaskReward", data.doubleDailyTaskReward);
  visit("refreshDailyTaskReward", data.refreshDailyTaskReward);
  visit("dailyDiamondRemain", data.dailyDiamondRemain);
  visit("friezaAdsWatched", data.friezaAdsWatched);
  visit("futureAdsWatched", data.futureAdsWatched);
  visit("frieza3AdsWatched", data.frieza3AdsWatched);
  visit("blueVegetaAdsWatched", data.blueVegetaAdsWatched);
  visit("totalAdsWatched", data.totalAdsWatched);
  visit("totalIapPurchased", data.totalIapPurchased);
  visit("dt", data.dailyTask);
  visit("lastHeroChoose", data.lastHeroChoose);
  visit("lastLogin", data.lastLogin);
  visit("lastFreeCasino", data.lastFreeCasino);
  visit("starterPackTime", data.starterPackTime);
}

struct MemberWriter {
  Json& object;
  std::chrono::minutes zone;

  void operator()(const std::string& key, int value) const { object[key] = value; }
  void operator()(const std::string& key, bool value) const { object[key] = value; }
  void operator()(const std::string& key, Derived derived) const { object[key] = derived.value; }
  void operator()(const std::string& key, DateTime date) const { object[key] = ToIsoText(date, zone); }
  void operator()(const std::string& key, const DailyTasks& tasks) const {
    // The empty object is assigned first, so a record without missions still stores "{}". An
    // ordered_json keeps its members in a vector, so this reference holds only until another key
    // is added to `object`.
    Json& entries = object[key] = Json::object();
    for (const auto& [id, task] : tasks) entries[std::to_string(id)] = {{"n", task.number}, {"ic", task.isClaimed}};
  }
};

struct MemberReader {
  const Record& object;
  std::chrono::minutes zone;

  void operator()(std::string_view key, int& value) const { object.Value(key, value); }
  void operator()(std::string_view key, bool& value) const { object.Value(key, value); }
  void operator()(std::string_view, Derived) const {}

  void operator()(std::string_view key, DateTime& date) const {
    // An absent date keeps its starting value, but one that is present and unreadable rejects the
    // record.
    if (!object.Has(key)) return;
    const std::optional<DateTime> parsed = ParseIsoText(object[key].As<std::string>(), zone);
    if (!parsed) object[key].Fail("is no date");
    date = *parsed;
  }

  void operator()(std::string_view key, DailyTasks& tasks) const {
    if (!object.Has(key)) return;
    for (const auto& [name, entry] : AsObject(object[key]).Members()) {
      // from_chars leaves the number alone when it fails, so starting at -1 catches an empty name
      // and one too large for an int. A name like "12a" is caught because reading stops before its
      // end.
      int id = -1;
      const char* end = name.data() + name.size();
      if (std::from_chars(name.data(), end, id).ptr != end || id < 0) entry.Fail("is not under a mission's number");
      // Indexing creates the mission with its defaults, so an entry that lacks "n" or "ic" is
      // still kept.
      AsObject(entry).Value("n", tasks[id].number);
      entry.Value("ic", tasks[id].isClaimed);
    }
  }
};

DateTime YearBefore(DateTime time) {
  using namespace std::chrono;
  const year_month_day today = DateOf(time);
  year_month_day then = today - years{1};
  // Only 29 February gets here: a year before 29 February 2028 becomes 28 February 2027, 366 days
  // earlier. Whole days are subtracted, so the time of day stays.
  if (!then.ok()) then = then.year() / then.month() / last;
  return time - (sys_days{today} - sys_days{then});
}

}  // namespace

// `lastLogin` keeps the earliest date, which stands for never.
GameSaveData GameSaveData::New(DateTime now) {
  GameSaveData data;
  data.lastFreeCasino = YearBefore(now);
  data.starterPackTime = now;
  return data;
}

// The pointers lead into `data`, so the list must not outlive it. The keys have to match those in
// VisitMembers.
std::vector<std::pair<std::string, int*>> WalletMembers(GameSaveData& data) {
  std::vector<std::pair<std::string, int*>> members{
      {"freeRevival", &data.freeRevival}, {"commonkey", &data.commonkey}, {"epickey", &data.epickey},
      {"ticket_spin", &data.ticket_spin}, {"zeni", &data.zeni},           {"diamond", &data.diamond}};
  for (int kind = 0; kind < kStoneKinds; ++kind)
    members.emplace_back(fmt::format("stone_{}", kind), &data.stones[kind]);
  return members;
}

std::vector<std::string> HoldBalancesAtZero(GameSaveData& data) {
  std::vector<std::string> held;
  for (const auto& [key, balance] : WalletMembers(data)) {
    if (*balance >= 0) continue;
    // The note is made before the balance is cleared, so it shows the damaged value, as in "zeni
    // -20".
    held.push_back(fmt::format("{} {}", key, *balance));
    *balance = 0;
  }
  return held;
}

std::string ToJson(const GameSaveData& data, std::chrono::minutes zone) {
  Json object;
  VisitMembers(data, MemberWriter{object, zone});
  return object.dump();
}

GameSaveData ParseGameSaveData(std::string_view text, DateTime now, std::chrono::minutes zone) {
  GameSaveData data = GameSaveData::New(now);
  ReadJsonObject(text, [&](const Record& object) {
    VisitMembers(data, MemberReader{object, zone});
    // VisitMembers has already put the number into this member without a bound, so the reading
    // that knows the number of heroes must come second.
    ReadIndex(object, "lastHeroChoose", data.lastHeroChoose, kHeroCount);
  });
  // A stored -1 would otherwise give a gift day of -1, as the remainder keeps the sign.
  data.playedDay = std::max(data.playedDay, 0);  // It indexes the gift calendar.
  return data;
}

}  // namespace ember
