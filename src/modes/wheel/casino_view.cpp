/*
 * Runs the lucky wheel, with four ways to a draw: coins, the free spin, a video and gems. The
 * first three settle their cost and end in RequestSpin, which refills the wheel and turns it; gems
 * buy ten cards at once, shown in a popup without a spin. Each way turns back while IsBusy holds.
 * The use of free and video spins is kept in the preferences and the waits in CurrentUser, and
 * UpdateUI draws the buttons from both.
 */
#include "modes/wheel/casino_view.h"

#include <chrono>

#include "core/audio_manager.h"
#include "core/play_state.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/this_platform.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr char kLocation[] = "CasinoView";
constexpr std::string_view kFreeSpinKey = "casinoview.free.today", kVideosKey = "remaining.spin";
constexpr int kCoinPrice = 4000, kGemPrice = 450, kDrawsForGems = 10, kVideosADay = 5;

// 0 means that the free spin is still to be had; FreeSpin2 stores 1 when it is taken.
bool HasFreeSpin() { return Prefs().GetInt(kFreeSpinKey) == 0; }
bool HasVideosLeft() { return Prefs().GetInt(kVideosKey) < kVideosADay; }
// Two limits apply together: fewer than five videos used, and the wait after the last one over.
bool HasVideoSpin() { return HasVideosLeft() && !CurrentUser::main().freeSpinVideoSchedule.IsCounDown(); }

// The mission counts draws and not purchases, so one payment in gems adds 10.
void CountSpins(int spins) { DataManager::I().UpdateDailyMission(TypeMission::CASINO, spins); }

}  // namespace

void CasinoView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Items("slot", [this](Attributes& item) { sConfigReward.emplace_back().Read(item); });
  // FillWheel makes one wedge from each slot, and the index from GetID_Reward is used on
  // sConfigReward, so the two counts have to agree.
  if (sConfigReward.size() != PrizeWheel::kWedgeCount) fields.Fail("needs a <slot> for each wedge of the wheel");
  fields.Child("wheel", wheel);
  // One child is bound to two fields: featured, on which Setup calls Choose, and tfMid, which
  // FitScreen scales.
  fields.Child("tfMid", featured);
  fields.Child("tfMid", tfMid);
  fields.Child("rtfTitle", rtfTitle);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("FreeButton", FreeButton);
  fields.Child("FreeButton2", FreeButton2);
  fields.Child("AdsButton", AdsButton);
  fields.Child("gemButton", gemButton);
  fields.Child("videoReaddy", videoReaddy);
  fields.Child("videoNotReaddy", videoNotReaddy);
  fields.Child("objFREE", objFREE);
  fields.Child("objFREE_WAIT", objFREE_WAIT);
  fields.Child("txtTimeCountdown", txtTimeCountdown);
  fields.Child("txtRemaining", txtRemaining);
  fields.Child("txtTimerOneday", txtTimerOneday);
  fields.Handler("FreeSpin", [this] { FreeSpin(); });
  fields.Handler("FreeSpin2", [this] { FreeSpin2(); });
  fields.Handler("AdsSpin", [this] { AdsSpin(); });
  fields.Handler("SpinByGem", [this] { SpinByGem(); });
  // Kept so that FitScreen can use the template's own position where the screen is not a tablet's.
  titleInHeader = rtfTitle->position;

  // The prices are constants, so their texts are filled once here and need no fields.
  Ref<Text> txtCoinPrice, txtGemPrice;
  fields.Child("txtCoinPrice", txtCoinPrice);
  fields.Child("txtGemPrice", txtGemPrice);
  txtCoinPrice->SetText(kCoinPrice);
  txtGemPrice->SetText(kGemPrice);
}

void CasinoView::Setup(const ViewParams& params) {
  View::Setup(params);
  FitScreen();
  featured->Choose();
  FillWheel();
  UpdateUI();
}

void CasinoView::FitScreen() {
  // The scale below is 1 at 16:9 and stays 1 on wider screens; at 4:3 it is 4/3 * 9/16 = 0.75.
  const bool tablet = ThisPlatform::IsTablet();
  LogInfo("-----------------------{}", tablet ? "tablet" : "not tablet");
  // The three columns need the width of 16:9, of which a tablet has three quarters.
  tfMid->SetScale(std::min(1.f, Screen::Aspect() * 9 / 16));
  rtfTitle->position = tablet ? Vec2{140, -660} : titleInHeader;
  tfButtonBack->position.x = ThisPlatform::IsIphoneX() ? 100 : 59;
}

void CasinoView::PreWalkIn() { UI2DManager::I().ShowUI(UI2D::SHOP); }

void CasinoView::WalkedOut() { PlayState::I().IdFromShop = -1; }

void CasinoView::FillWheel() {
  std::vector<PrizeWheel::Wedge> wedges;
  // RollPrize draws again at each filling, so a slot with a random hero or stone can offer another
  // one each time. The chance goes along as the wedge's weight.
  for (const CasinoRewardConfig& slot : sConfigReward) wedges.push_back({slot.RollPrize(), slot.chance});
  wheel->SetWedges(wedges);
}

void CasinoView::UpdateUI() {
  for (Button* button : {FreeButton, FreeButton2, AdsButton, gemButton}) button->SetUsable(!IsBusy());
  // Set after the loop, so that the video button ends up grey without a ready video, whatever
  // SetUsable did.
  if (!AdsManager::Instance().IsVideoReady()) AdsButton->GetNode().grey = true;

  const CurrentUser& user = CurrentUser::main();
  objFREE->SetActive(HasFreeSpin());
  objFREE_WAIT->SetActive(!HasFreeSpin());
  if (!HasFreeSpin()) txtTimerOneday->SetText(user.onedaySchedule.GetTimer());

  videoReaddy->SetActive(HasVideoSpin());
  videoNotReaddy->SetActive(!HasVideoSpin());
  // Two different waits share this text. With videos left it counts down to the next one; with all
  // five used it shows the one-day timer.
  if (!HasVideoSpin())
    txtTimeCountdown->SetText((HasVideosLeft() ? user.freeSpinVideoSchedule : user.onedaySchedule).GetTimer());
  txtRemaining->SetText(fmt::format("{}/{}", Prefs().GetInt(kVideosKey), kVideosADay));
}

// This spin costs 4000 coins despite its name; the one without a price is FreeSpin2.
void CasinoView::FreeSpin() {
  if (IsBusy()) return;
  // A player who is short of coins is led to the coin packs, with nothing spent and no spin.
  if (DataManager::I().zeni() < kCoinPrice) return OnShowCoinPacks();
  DataManager::I().SpendZeni(kCoinPrice, kLocation);
  RequestSpin();
}

void CasinoView::FreeSpin2() {
  if (IsBusy() || !HasFreeSpin()) return;
  // Stored before the wheel turns, so the free spin counts as used from the request on and not
  // from the prize.
  Prefs().SetInt(kFreeSpinKey, 1);
  RequestSpin();
}

void CasinoView::AdsSpin() {
  if (IsBusy() || !HasVideoSpin()) return;
  video.Show("Casino", [this](bool watched) {
    // A video that was not watched to its reward changes nothing: the wait does not restart and
    // the count stays.
    if (!watched) return;
    CurrentUser::main().freeSpinVideoSchedule.OnResetTimer();
    AddToPreference(kVideosKey, 1);
    RequestSpin();
  });
}

void CasinoView::SpinByGem() {
  if (IsBusy()) return;
  if (DataManager::I().diamond() < kGemPrice) return OnShowGemPacks();
  DataManager::I().SpendDiamond(kGemPrice, kLocation);
  CountSpins(kDrawsForGems);
  RewardParams cards;
  // Each draw asks the wheel for a slot's index and rolls a card from that slot. If an index
  // repeats, RollCard still draws afresh, so the cards can show different heroes or stones.
  for (int draw = 0; draw < kDrawsForGems; ++draw)
    cards.listData.push_back(sConfigReward.at(wheel->GetID_Reward()).RollCard());
  DialogManager::Show(DialogIndex::PopupShowReward, cards);
}

void CasinoView::RequestSpin() {
  // Refilled before the request, so that the heroes and stones on the wheel are the ones this spin
  // can win.
  FillWheel();
  CountSpins(1);
  // The callback does no more than log the prize; it credits nothing.
  wheel->RequestSpin(kLocation,
                     [](const Reward& prize, BaseDialog*) { LogInfo("rward_{}_{}", NameOf(prize), prize.value); });
}

void CasinoView::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::BehindCurtain([] { ViewManager::SwitchPrevious(ViewIndex::SelectLevelView); });
}

bool CasinoView::BackKeyCloses(const BaseDialog& dialog) const {
  // The back key does not close the popup with the drawn cards; for other dialogs the base class
  // decides.
  return dialog.dialogID != DialogIndex::PopupShowReward && View::BackKeyCloses(dialog);
}

void CasinoView::GetCasinoReward(CasinoRewardType type, int amount) {
  const bool coins = type == CasinoRewardType::ZENIE;
  if (coins) DataManager::I().AddZeni(amount, kLocation);
  ShowMessage(coins ? fmt::format("Congratulations! You get {} Coin from casino!!", amount) : "");
}

std::string CasinoView::TimeToString(int seconds) {
  return FormatTimeSpan(kTotalHoursFormat, std::chrono::seconds(seconds));
}

}  // namespace ember
