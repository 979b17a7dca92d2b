/*
 * Draws one calendar cell and handles its press. Show stores the claim action and the state, and
 * the state then decides the markers, the label and what a press does.
 */
#include "shop/daily/daily_item_ui.h"

#include <utility>

#include "engine/scene/binder.h"
#include "engine/text/localization.h"

namespace ember {

void DailyItemUI::Bind(Binder& fields) {
  fields.Sibling(btnGet);
  fields.Child("imgIcon", imgIcon);
  fields.Child("txtValue", txtValue);
  fields.Child("txtTimer", txtTimer);
  fields.Child("objHero0", objHero0);
  fields.Child("objTarget", objTarget);
  fields.Child("objDone", objDone);
  fields.Child("objAds", objAds);
  fields.Value("day", day);
  fields.Handler("OnGet", [this] { OnGet(); });
}

void DailyItemUI::Show(State shown, std::string_view icon, int value, Action onClaim, bool isHero0) {
  claim = std::move(onClaim);
  objHero0->SetActive(isHero0);
  imgIcon->SetActive(!isHero0);
  // Picture and amount are set even when hero 0 hides them.
  imgIcon->SetSprite(icon);
  txtValue->SetActive(!isHero0);
  txtValue->SetText(fmt::format("x{}", value));
  SetState(shown);
}

void DailyItemUI::SetState(State shown) {
  state = shown;
  objTarget->SetActive(state == State::Today || state == State::ByVideo);
  objDone->SetActive(state == State::Taken);
  objAds->SetActive(state == State::ByVideo);
  Localize();
}

void DailyItemUI::Localize() {
  // A cell open to a video has no day label, so this depends on the state and runs on each change
  // of it.
  txtTimer->SetText(state == State::ByVideo ? "" : fmt::format("{} {}", Localized("DailyGift.Day"), day));
}

void DailyItemUI::OnGet() {
  // Does not mark the cell as taken, which is left to the action or the cell's owner. The video
  // path below marks it itself.
  if (state == State::Today) return claim();
  if (state != State::ByVideo) return;
  video.Show("PopupDaily", [this](bool watched) {
    if (!watched) return;
    claim();
    Claimed();
  });
}

}  // namespace ember
