/*
 * Turns the parameters of seven kinds of reward dialog into one Request, credits it, and can offer
 * a multiple of it for a video. Setup picks the reward and the multiple, OnShown credits the plain
 * amount, and OnX2Rward adds the difference once the video was watched. The count of watched
 * videos is kept in the preferences, the count of offers in the run state.
 */
#include "shop/rewards/buy_zeni_dialog.h"

#include <optional>
#include <utility>

#include "core/audio_manager.h"
#include "data/stored_value.h"
#include "engine/scene/binder.h"
#include "ui/params/currency_params.h"

namespace ember {
namespace {

// Counts up with each watched video, in spite of its name; the offer ends when it reaches
// kVideosADay.
constexpr std::string_view kVideosWatchedKey = "remaining.x2";
constexpr int kVideosADay = 7;
constexpr int kOffersToATriple = 6;
constexpr float kExitDelay = 2;

struct BuyZeniDialogCounter {
  int offers = 0;  // Since the last triple.
};

struct Request {
  Reward reward;
  bool isX2 = false;
  std::string location;
};

// Works for any parameter type with isX2 and location. The amount's field differs between types,
// so the caller passes it in as a Reward.
template <class Params>
Request RequestFor(const Params& params, Reward reward) {
  return {reward, params.isX2, params.location};
}

std::optional<Request> ReadRequest(const DialogParams& params) {
  using Kind = RewardKind;
  if (const auto* p = params.Find<BuyZeniDialogParams>()) return RequestFor(*p, {Kind::COIN, p->zeni});
  if (const auto* p = params.Find<GemDialogParams>()) return RequestFor(*p, {Kind::GEM, p->value});
  if (const auto* p = params.Find<HeroFragmentDialogParams>()) return RequestFor(*p, {Kind::HERO, p->value, p->id});
  if (const auto* p = params.Find<CommonKeyDialogParams>()) return RequestFor(*p, {Kind::COMMON_KEY, p->value});
  if (const auto* p = params.Find<EpicKeyDialogParams>()) return RequestFor(*p, {Kind::EPIC_KEY, p->value});
  if (const auto* p = params.Find<StoneDialogParams>()) return RequestFor(*p, {Kind::STONE, p->value, p->id});
  if (const auto* p = params.Find<TicketSpinDialogParams>()) return RequestFor(*p, {Kind::TICKET_SPIN, p->value});
  return std::nullopt;
}

const char* VideoLocation(RewardKind kind) {
  switch (kind) {
    case RewardKind::GEM: return "X2_GEM";
    case RewardKind::HERO: return "X2_HERO";
    case RewardKind::COMMON_KEY: return "X2_COMMON_KEY";
    case RewardKind::EPIC_KEY: return "X2_EPIC_KEY";
    case RewardKind::STONE: return "X2_STONE";
    case RewardKind::TICKET_SPIN: return "X2_TICKET_SPIN";
    // Covers coins, and the kinds that ReadRequest does not produce.
    default: return "X2_COIN";
  }
}

}  // namespace

void BuyZeniDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("card", card);
  fields.Child("flightStart", flightStart);
  fields.Child("btnExit", btnExit);
  fields.Child("btnVideo", btnVideo);
  fields.Child("btnClaim", btnClaim);
  fields.Child("objRemaining", objRemaining);
  fields.Child("txtX2", txtX2);
  fields.Child("txtRemaining", txtRemaining);
  fields.Handler("OnOK", [this] { OnBack(); });
  fields.Handler("OnClaim", [this] { OnBack(); });
  fields.Handler("OnX2Rward", [this] { OnX2Rward(); });
}

void BuyZeniDialog::Setup(const DialogParams& params) {
  BaseDialog::Setup(params);
  const std::optional<Request> request = ReadRequest(params);
  const bool offered = request && request->isX2 && Prefs().GetInt(kVideosWatchedKey) < kVideosADay;
  objRemaining->SetActive(offered);
  ShowVideoOffer(offered);
  // Set before the early return, so that a dialog without a request does not keep the debt of an
  // earlier one.
  isOwed = request.has_value();
  if (!request) return;

  reward = request->reward;
  location = request->location;
  int& offers = RunState<BuyZeniDialogCounter>().offers;
  // Openings without an offer do not count. From 0 the count runs 1 to 5 with X2; the sixth gives
  // (5 + 1) % 6 = 0 and X3.
  if (offered) offers = (offers + 1) % kOffersToATriple;
  multiple = offered && offers == 0 ? 3 : 2;
  txtX2->SetText(fmt::format("X{}", multiple));
  card->PopUp(reward);
}

void BuyZeniDialog::OnShown() {
  Start(IEStart());
  // Clears the flag as it reads it, so a second call credits nothing until the next Setup.
  if (!std::exchange(isOwed, false)) return;
  PlaySound(MenuSoundIndex::OPEN_CARD_FREE);
  CreditFlying(reward, location, flightStart->WorldPosition());
  card->ShowFragments();
}

void BuyZeniDialog::WalkOut() { LogInfo("get reward"); }

Routine BuyZeniDialog::IEStart() {
  btnExit->SetActive(false);
  co_await RealSeconds(kExitDelay);
  btnExit->SetActive(true);
}

void BuyZeniDialog::ShowVideoOffer(bool offered) {
  btnVideo->SetActive(offered);
  btnClaim->SetActive(!offered);
  txtRemaining->SetText(fmt::format("{}/{}", Prefs().GetInt(kVideosWatchedKey), kVideosADay));
}

void BuyZeniDialog::OnX2Rward() {
  PlayClick();
  // The plain amount was credited in OnShown, so the video adds the rest: for 50 at X3 it credits
  // 100, and the card then shows 150.
  const Reward extra{reward.item, reward.value * (multiple - 1), reward.id};
  video.Show(VideoLocation(reward.item), [this, extra, source = location](bool watched) {
    if (!watched) return btnExit->SetActive(true);
    // Counted before ShowVideoOffer, which reads the number back for its text: 2/7 becomes 3/7.
    AddToPreference(kVideosWatchedKey, 1);
    ShowVideoOffer(false);
    PlaySound(MenuSoundIndex::UPGRADE);
    CreditFlying(extra, source, flightStart->WorldPosition());
    card->RaiseAmount(reward.value * multiple);
  });
}

}  // namespace ember
