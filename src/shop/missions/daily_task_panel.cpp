/*
 * It lists the day's missions, pays for the finished ones and hands out the chests that claims
 * open. Mission progress lives in DataManager, while the number of claims and the chests taken are
 * kept in the preferences. A claim writes to both and then raises the mission event, which brings
 * control back to LoadDailyTaskData to redraw and sort the rows. The panel listens for that event
 * only between OnActivate and OnDeactivate. A press on an unfinished mission closes the panel and
 * opens the screen where the mission is done.
 */
#include "shop/missions/daily_task_panel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/base/run.h"
#include "engine/base/screen.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/ui/input.h"
#include "modes/tournament/tournament_entry.h"
#include "shop/daily/daily_rules.h"
#include "shop/rewards/reward_dialog.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

using EView = ConfigDailyMissionRecord::EView;

// The resting x depends on the canvas: a width of 1920 gives 960 - 335 = 625. The hidden x is
// fixed.
constexpr float kPosY = -49, kHidePosX = 1500, kHalfWidth = 335;
constexpr float kShowTime = 0.3f, kFillTime = 1;
constexpr const char* kLocation = "DailyTaskPanel";
constexpr std::string_view kClaimsKey = "mission.all";

// Five chests at two claims each make ten claims for a full bar.
constexpr int kChestCount = 5, kClaimsPerChest = 2, kClaimsForAll = kChestCount * kClaimsPerChest;
constexpr std::array<std::pair<CurrencyType, int>, kChestCount> kChests{{{CurrencyType::ZENIE, 1000},
                                                                         {CurrencyType::GEM, 20},
                                                                         {CurrencyType::ZENIE, 3000},
                                                                         {CurrencyType::STONE, 3},
                                                                         {CurrencyType::GEM, 100}}};

std::string ChestKey(int chest) { return fmt::format("mission.complete.id{}", chest); }
// The whole-number division opens chests in pairs of claims: 3 claims give 3 / 2 = 1, so only
// chest 0 is open, and the fourth claim opens chest 1.
bool IsChestOpen(int chest) { return chest < Prefs().GetInt(kClaimsKey) / kClaimsPerChest; }
bool IsChestTaken(int chest) { return Prefs().GetInt(ChestKey(chest)) == 1; }

// Row and record share one index, so the panel may not have more rows than the table has records;
// at() rejects an index past the end.
const ConfigDailyMissionRecord& Mission(std::size_t row) { return Tables().configDailyMission.records.at(row); }

// The tab is stored first, so that it is in place before the dialog is shown. The plain CONVERT
// case does not touch it.
void ShowConversion(int tab) {
  PlayState::I().idTab = tab;
  DialogManager::Show(DialogIndex::PopupConvert);
}

// There is no default case: a place that is not listed here opens nothing.
void GoTo(EView place) {
  using Store = PopupIapParams::TypePopup;
  constexpr int kMergeTab = 1, kSplitTab = 2;
  switch (place) {
    case EView::CASINO: ViewManager::SwitchBehindCurtain(ViewIndex::CasinoView); break;
    case EView::HEROES: ViewManager::SwitchBehindCurtain(ViewIndex::ShopView); break;
    case EView::TOURNAMENT: EnterTournament(); break;
    case EView::CAMPAIGN:
      // The mode is set before the switch, so that the map view starts with it already chosen.
      GameManager::I().gameMode = GameMode::VERSUS;
      ViewManager::SwitchBehindCurtain(ViewIndex::SelectMapView);
      break;
    case EView::CHEST: ShowStore(Store::CHEST); break;
    case EView::COIN: ShowStore(Store::COINS); break;
    case EView::GEM: ShowStore(Store::GEMS); break;
    case EView::LIFE: DialogManager::Show(DialogIndex::PopupLife); break;
    case EView::ONLINE_REWARD:
      DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{OnlineTab::ONLINE});
      break;
    case EView::FREE_REWARD:
      DialogManager::Show(DialogIndex::OnlineAndFreeDialog, OnlineParams{OnlineTab::FREE});
      break;
    case EView::CONVERT: DialogManager::Show(DialogIndex::PopupConvert); break;
    case EView::SPLIT: ShowConversion(kSplitTab); break;
    case EView::MERGE: ShowConversion(kMergeTab); break;
  }
}

}  // namespace

void DailyTaskPanel::Bind(Binder& fields) {
  fields.Child("rectTrans", rectTrans);
  fields.Child("objBgBlack", objBgBlack);
  fields.Child("taskScroll", taskScroll);
  fields.Children("dailyTaskList", dailyTaskList);
  fields.Child("txtProgress", txtProgress);
  fields.Child("imgProgress", imgProgress);
  // The three chest lists are bound with the same count, since ShowChests walks them with one
  // index.
  fields.Children("imgIconProgress", imgIconProgress, kChestCount);
  fields.Children("objProgressComplete", objProgressComplete, kChestCount);
  fields.Children("animRewardProgress", animRewardProgress, kChestCount);
  fields.Required("spriteIconProgressDefault", spriteIconProgressDefault);
  fields.Required("spriteIconProgressComplete", spriteIconProgressComplete);
  fields.Handler("OnClaim", [this](int taskIndex) { OnClaim(taskIndex); });
  fields.Handler("OnGetRewardProgress", [this](int idReward) { OnGetRewardProgress(idReward); });
  fields.Handler("OnClose", [this] {
    PlaySound(MenuSoundIndex::BACK);
    Close();
  });
}

// Either event can change what the rows say: the language changes the texts, a mission update the
// progress. Both subscriptions are keyed by this panel, and OnDeactivate removes them by the same
// key.
void DailyTaskPanel::OnActivate() {
  Localization::I().onLanguageChanged.Subscribe(this, [this] { LoadDailyTaskData(); });
  DataManager::I().OnDailyQuestUpdate.Subscribe(this, [this] { LoadDailyTaskData(); });
}

void DailyTaskPanel::OnDeactivate() {
  Localization::I().onLanguageChanged.Unsubscribe(this);
  // Existing may give null, and then there is nothing to unsubscribe from.
  if (DataManager* data = DataManager::Existing()) data->OnDailyQuestUpdate.Unsubscribe(this);
}

// A developer shortcut: the key sends one update for every mission kind numbered from 0 up to
// REVIVE. Without the developer option it does nothing.
void DailyTaskPanel::OnFrame() {
  if (!Input::Pressed(Key{'a'}) || !CurrentHost().Options().developer) return;
  for (int kind = 0; kind <= ToInt(TypeMission::REVIVE); ++kind)
    DataManager::I().UpdateDailyMission(static_cast<TypeMission>(kind));
}

bool DailyTaskPanel::CheckDailyTask() {
  // A slide that is still running would go on moving the panel after it has been put at the hidden
  // position.
  slide.Kill();
  rectTrans->position = {kHidePosX, kPosY};
  rectTrans->SetActive(false);
  objBgBlack->SetActive(false);
  return LoadDailyTaskData();
}

void DailyTaskPanel::Open() {
  objBgBlack->SetActive(true);
  rectTrans->SetActive(true);
  LoadDailyTaskData();  // The gift dialog may have begun a new day.
  taskScroll->SetOffset(0);
  // The panel starts from wherever it is, so opening it during a closing slide turns it round
  // without a jump.
  SlideTo(Screen::CanvasSize().x / 2 - kHalfWidth);
}

void DailyTaskPanel::Close() {
  // IsOpen reads this node, so the panel counts as closed at once, while the panel itself stays
  // active until the slide has taken it out of view.
  objBgBlack->SetActive(false);
  SlideTo(kHidePosX).OnComplete([this] { rectTrans->SetActive(false); });
}

// The earlier slide ends first, so that two tweens never drive the same position. The new one is
// kept for the next kill and returned for the caller to add a completion step.
Tween DailyTaskPanel::SlideTo(float x) {
  slide.Kill();
  return slide = MoveTo(*rectTrans, {x, kPosY}, kShowTime);
}

// The rows end up as: the mission of all missions, those to claim, those under way, those claimed.
bool DailyTaskPanel::LoadDailyTaskData() {
  // The chests are redrawn here too, because a claim changes their count along with the rows.
  ShowChests();
  bool canClaim = false;
  int underWay = 0;
  Node* first = nullptr;
  for (std::size_t row = 0; row < dailyTaskList.size(); ++row) {
    const ConfigDailyMissionRecord& mission = Mission(row);
    const DailyTaskData& progress = DataManager::I().GetDailyMission(mission.idMission);
    dailyTaskList[row]->Show(mission, progress);

    Node& node = dailyTaskList[row]->GetNode();
    if (mission.idMission == TypeMission::ALL) first = &node;
    if (progress.isClaimed) {
      // Claimed rows go behind all the others and do not count in underWay, so the places of the
      // unclaimed rows stay without gaps.
      node.BringToFront();
      continue;
    }
    const bool isReady = progress.number >= mission.target;
    // Here underWay is the number of unclaimed rows already placed, ready ones included. For A
    // under way, B ready and C under way, A goes to 0, B to 0 ahead of A, and C to 2: B, A, C.
    // Rows under way keep the table's order, while ready ones end up reversed.
    node.SetSiblingIndex(isReady ? 0 : underWay);
    ++underWay;
    canClaim |= isReady;
  }
  // This waits until after the loop, because each ready row put at 0 would push it down again. It
  // holds even when that mission is claimed, and is skipped if the table has no such mission.
  if (first) first->SetSiblingIndex(0);
  return canClaim;
}

void DailyTaskPanel::ShowChests() {
  const int claims = Prefs().GetInt(kClaimsKey);
  txtProgress->SetText(fmt::format("{}/{}", claims, kClaimsForAll));
  // Redraws can come faster than the fill time. The old tween stops, and the new one goes on from
  // the fill reached so far.
  filling.Kill();
  // The division is done in floats: 3 claims fill 0.3 of the bar. More than ten claims leave it at
  // full.
  filling =
      TweenTo(*imgProgress, imgProgress->fill, std::min(static_cast<float>(claims) / kClaimsForAll, 1.0f), kFillTime);
  for (int chest = 0; chest < kChestCount; ++chest) {
    imgIconProgress[chest]->SetSprite(
        (IsChestOpen(chest) ? spriteIconProgressComplete : spriteIconProgressDefault).at(chest));
    objProgressComplete[chest]->SetActive(IsChestTaken(chest));
    // The animation marks a chest that can be taken now; once it is taken, the complete mark
    // replaces it.
    animRewardProgress[chest]->SetActive(IsChestOpen(chest) && !IsChestTaken(chest));
  }
}

// One button serves two purposes: below the target it leads to the mission's screen, at the target
// it claims. The row's index picks the record, so it must follow the table and not the sorted
// order on screen.
void DailyTaskPanel::OnClaim(int taskIndex) {
  DataManager& data = DataManager::I();
  const ConfigDailyMissionRecord& mission = Mission(taskIndex);
  // This is a copy, so the calls below that change the mission cannot alter what was decided here.
  const DailyTaskData progress = data.GetDailyMission(mission.idMission);
  if (progress.number < mission.target) {
    if (mission.eView != EView::TOURNAMENT) PlayClick();  // That entry has its own click.
    Close();
    return GoTo(mission.eView);
  }

  PlaySound(MenuSoundIndex::CHOOSE);
  // A second press after the claim makes its sound but pays nothing and adds nothing to the chest
  // count.
  if (progress.isClaimed) return;
  const bool paysGems = mission.reward_type == CurrencyType::GEM;
  if (paysGems || mission.reward_type == CurrencyType::ZENIE)
    ShowRewardDialog(RewardOf(mission.reward_type, MissionReward(mission)), kLocation, /*isX2=*/paysGems);
  // The order matters: the claim and the count are stored before the last update raises its event,
  // so the redraw already finds the row claimed and the chests up to date.
  data.ClaimedDailyMission(mission.idMission);
  AddToPreference(kClaimsKey, 1);
  data.UpdateDailyMission(TypeMission::ALL);  // Its event redraws the panel.
}

// A chest pays once, and only when enough claims are in. Chest 1 needs four: 4 / 2 = 2, and 1 < 2.
// It then draws its gift from 20 gems.
void DailyTaskPanel::OnGetRewardProgress(int idReward) {
  if (!IsChestOpen(idReward) || IsChestTaken(idReward)) return;
  // The chest is marked as taken before its reward is shown, so another press returns above.
  Prefs().SetInt(ChestKey(idReward), 1);
  // Taking a chest updates no mission, so no event redraws the chests and it is done by hand.
  ShowChests();
  const auto [currency, value] = kChests.at(idReward);
  ShowRewardDialog(DrawGift(currency, value), kLocation, /*isX2=*/true);
}

}  // namespace ember
