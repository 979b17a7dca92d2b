/*
 * Holds each open debt twice: as a copy in the Ledger, which is written to the preferences, and as
 * a handle in the RewardKeeper on the screen's node. A new debt enters the ledger and then the
 * keeper. Pay strikes it from the ledger before crediting it, and the keeper pays whatever is left
 * when the node is deactivated or the application pauses or quits. Debts read back from an earlier
 * run wait in `leftOver` until CreditLeftOver.
 */
#include "ui/pending_reward.h"

#include <limits>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "data/stored_record.h"
#include "engine/engine.h"

namespace ember {

namespace {

using Debt = PendingReward::Debt;
// The highest kind that ParseLedger accepts; a kind added after LIFE would be refused on reading
// until this is raised.
constexpr int kLastKind = static_cast<int>(RewardKind::LIFE);

// The debts of this run, and those that the last run left.
class Ledger {
 public:
  Ledger() {
    leftOver = ReadStoredRecord(PendingReward::kLedgerKey, PendingReward::ParseLedger).value_or(std::vector<Debt>{});
  }

  void Enter(Debt& debt) {
    // Numbers start at 1, because 0 marks a debt that is not owed. It is set before the copy is
    // made, so that the copy carries it too.
    debt.number = ++lastNumber;
    owed.emplace(debt.number, debt);
    Store();
  }

  void Strike(Debt& debt) {
    // Zeroing the number in the shared debt ends it for all handles at once, so a second Pay
    // returns false.
    owed.erase(std::exchange(debt.number, 0));
    Store();
  }

  void CreditLeftOver() {
    // `leftOver` is emptied before the first credit, so a second call finds nothing, and a Store
    // that runs meanwhile no longer writes these debts.
    for (const Debt& debt : std::exchange(leftOver, {})) {
      LogInfo("The last run still owed {} line(s) from {}; credited now", debt.lines.size(), debt.location);
      Guarded([&] { debt.Credit(); });
    }
    Store();
  }

 private:
  void Store() const {
    if (leftOver.empty() && owed.empty()) return Prefs().Delete(PendingReward::kLedgerKey);
    // The uncredited debts of the last run are written along with the new ones; otherwise the
    // first Enter of this run would erase them from the store.
    std::vector<Debt> debts = leftOver;
    for (const auto& [number, debt] : owed) debts.push_back(debt);
    Prefs().SetString(PendingReward::kLedgerKey, PendingReward::LedgerToJson(debts));
  }

  std::vector<Debt> leftOver;
  std::map<int, Debt> owed;  // A copy of each debt, by its number, oldest first.
  int lastNumber = 0;
};

Ledger& TheLedger() { return RunState<Ledger>(); }

// Sits on a screen's node, where it hears of the screen's end and of the application's.
class RewardKeeper final : public Component {
 public:
  void Keep(const PendingReward& reward) {
    // Drops the handles that were paid in the meantime, so the list does not grow on a screen that
    // stays open.
    std::erase_if(rewards, [](const PendingReward& kept) { return !kept.IsOwed(); });
    rewards.push_back(reward);
  }

  void PayAll() {
    // The loop runs over a detached list, so a reward that is kept during a payment cannot
    // invalidate the iteration.
    for (const PendingReward& reward : std::exchange(rewards, {})) Guarded([&] { reward.Pay(); });
  }

 private:
  void OnDeactivate() override { PayAll(); }
  void OnQuit() override { PayAll(); }
  void OnPause(bool paused) override {
    if (paused) PayAll();
  }

  std::vector<PendingReward> rewards;
};

}  // namespace

void PendingReward::Debt::Credit() const {
  for (const Reward& line : lines) ember::Credit(line, location);
}

// As the store holds them:
//   [{"location": "PopupShowReward", "lines": [{"item": 7, "value": 20, "id": 3}]}]
std::vector<PendingReward::Debt> PendingReward::ParseLedger(std::string_view text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // line turns into a ContentError.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  if (document.is_discarded()) throw ContentError("it is no JSON");
  const Record root(document, "the ledger");
  if (!root.IsList()) root.Fail("must be a list");
  std::vector<Debt> debts;
  for (const Record& stored : root.Items()) {
    Debt& debt = debts.emplace_back();
    AsObject(stored).Required("location", debt.location);
    for (const Record& line : stored["lines"].Items()) {
      AsObject(line);
      debt.lines.push_back({static_cast<RewardKind>(IntWithin(line["item"], 0, kLastKind)),
                            IntWithin(line["value"], 0, std::numeric_limits<int>::max()), line["id"].As<int>()});
    }
  }
  return debts;
}

std::string PendingReward::LedgerToJson(const std::vector<Debt>& debts) {
  nlohmann::json stored = nlohmann::json::array();
  for (const Debt& debt : debts) {
    nlohmann::json lines = nlohmann::json::array();
    for (const Reward& line : debt.lines)
      lines.push_back({{"item", static_cast<int>(line.item)}, {"value", line.value}, {"id", line.id}});
    stored.push_back({{"location", debt.location}, {"lines", std::move(lines)}});
  }
  return stored.dump();
}

PendingReward::PendingReward(const Component& screen, std::vector<Reward> lines, std::string location)
    : debt(std::make_shared<Debt>(Debt{std::move(lines), std::move(location)})) {
  Node& node = screen.GetNode();
  // On such a screen the keeper could miss the event that makes it pay, so the reward is credited
  // at once. It never enters the ledger, its number stays 0, and IsOwed is false from the start.
  if (!node.IsActive() || Application::IsPaused() || Application::IsQuitting()) {
    debt->Credit();
    return;
  }
  TheLedger().Enter(*debt);
  RewardKeeper* keeper = node.Get<RewardKeeper>();
  (keeper ? *keeper : node.Add<RewardKeeper>()).Keep(*this);
}

bool PendingReward::IsOwed() const { return debt && debt->number != 0; }

bool PendingReward::Pay() const {
  // Striking comes before crediting, so a Pay that is reached again from within the credit finds
  // nothing owed.
  if (!HandOver()) return false;
  debt->Credit();
  return true;
}

bool PendingReward::HandOver() const {
  if (!IsOwed()) return false;
  TheLedger().Strike(*debt);
  return true;
}

void PendingReward::PayAll(const Node& screen) {
  if (auto* keeper = screen.Get<RewardKeeper>()) keeper->PayAll();
  for (int i = 0; i < screen.ChildCount(); ++i) PayAll(screen.Child(i));
}

void PendingReward::CreditLeftOver() { TheLedger().CreditLeftOver(); }

}  // namespace ember
