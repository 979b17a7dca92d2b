/*
 * Runs a knockout in which each round has half the slots of the one before and the player starts
 * in slot 0. Win and Lose both go through DecideRound, which settles the current round and moves
 * its winners into the first round still locked. ToJson and ParseTournamentData store and restore
 * the state, and CheckShape rejects text with fewer rounds or slots than the constructor makes.
 */
#include "data/tournament_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/stored_record.h"
#include "engine/base/random.h"

namespace ember {
namespace {

TournamentRoundData ReadRound(const Record& stored) {
  TournamentRoundData round;
  AsObject(stored).Value("unlock", round.unlock);
  for (const Record& slot : stored["nodes"].Items()) {
    TournamentNodeData& node = round.nodes.emplace_back();
    node.CharId = IntWithin(AsObject(slot)["CharId"], -1, TournamentData::kLastEntrant);
    slot.Value("isWin", node.isWin);
    slot.Value("isUser", node.isUser);
  }
  return round;
}

void CheckShape(const TournamentData& data, const Record& stored) {
  if (data.rounds.size() < TournamentData::kRounds) stored.Fail("has too few rounds");
  // These are lower bounds: if the first round needs 8 slots, the next ones need 4, 2 and 1. They
  // are checked before `nodes[1]`, the next opponent, is looked at.
  std::size_t slots = TournamentData::kEntrants;
  for (const TournamentRoundData& round : data.rounds) {
    if (round.nodes.size() < slots) stored.Fail("has a round with too few slots");
    slots = std::max<std::size_t>(slots / 2, 1);
  }
  if (!data.IsOver() && data.rounds[data.roundCurrent].nodes[1].CharId < 0) stored.Fail("has nobody to fight next");
}

}  // namespace

TournamentData::TournamentData() {
  for (int slots = kEntrants; slots > 0; slots /= 2) rounds.emplace_back().nodes.resize(slots);
}

// Leaves `playerWin` as it is. Entrants are drawn independently, so a CharId may occur twice.
void TournamentData::Reset() {
  for (TournamentRoundData& round : rounds) {
    round.unlock = false;
    std::fill(round.nodes.begin(), round.nodes.end(), TournamentNodeData{});
    round.nodes[0].isUser = true;
  }
  for (int slot = 0; slot < kEntrants; ++slot)
    rounds[0].nodes[slot].CharId = Random::Rules().Range(kFirstEntrant, kLastEntrant + 1);
  rounds[0].unlock = true;
  roundCurrent = 0;
}

void TournamentData::Win() {
  if (!IsOver()) DecideRound(true);
}

void TournamentData::Lose() {
  // Whoever beats the player moves into slot 0 of the next round, so the player's mark has to go
  // from there.
  for (std::size_t later = roundCurrent + 1; later < rounds.size(); ++later) rounds[later].nodes[0].isUser = false;
  while (!IsOver()) DecideRound(false);
  roundCurrent = kLost;
}

void TournamentData::DecideRound(bool firstSlotWins) {
  TournamentRoundData& round = rounds[roundCurrent++];
  if (round.unlock) {
    // Neighbours meet: 0 with 1, 2 with 3. A round of one slot has no pair, so nothing is decided
    // in it.
    for (std::size_t slot = 0; slot + 1 < round.nodes.size(); slot += 2) {
      round.nodes[slot].isWin = slot == 0 ? firstSlotWins : Random::Rules().Value() > 0.5f;
      round.nodes[slot + 1].isWin = !round.nodes[slot].isWin;
    }
  }

  const auto next = std::find_if(rounds.begin(), rounds.end(), [](const auto& r) { return !r.unlock; });
  if (next == rounds.end()) return;
  next->unlock = true;
  for (const TournamentNodeData& node : round.nodes) {
    // Winners take the free slots, those with a CharId of -1, in order: winners from 0, 3, 5 and 6
    // land in 0, 1, 2 and 3. A player who wins in slot 0 thus stays in slot 0.
    const auto free =
        std::find_if(next->nodes.begin(), next->nodes.end(), [](const auto& n) { return n.CharId == -1; });
    if (node.isWin && free != next->nodes.end()) free->CharId = node.CharId;
  }
}

// The names must match those that ReadRound and ParseTournamentData ask for.
std::string ToJson(const TournamentData& data) {
  using Json = nlohmann::ordered_json;
  Json rounds = Json::array();
  for (const TournamentRoundData& round : data.rounds) {
    Json nodes = Json::array();
    for (const TournamentNodeData& node : round.nodes)
      nodes.push_back({{"CharId", node.CharId}, {"isWin", node.isWin}, {"isUser", node.isUser}});
    rounds.push_back({{"unlock", round.unlock}, {"nodes", nodes}});
  }
  return Json{{"playerWin", data.playerWin}, {"roundCurrent", data.roundCurrent}, {"rounds", rounds}}.dump();
}

TournamentData ParseTournamentData(std::string_view text) {
  TournamentData data;
  ReadJsonObject(text, [&](const Record& stored) {
    stored.Value("playerWin", data.playerWin);
    data.roundCurrent = IntWithin(stored["roundCurrent"], 0, TournamentData::kLost);
    // The constructor has already made empty rounds; without this the stored ones would be added
    // after them.
    data.rounds.clear();
    for (const Record& round : stored["rounds"].Items()) data.rounds.push_back(ReadRound(round));
    CheckShape(data, stored);
  });
  return data;
}

}  // namespace ember
