/*
 * Places, fills and closes the bubble; Show starts the optional timer, and both the timer and the
 * close handler end in OnClose.
 */
#include "ui/widgets/tool_tip.h"

#include <algorithm>
#include <utility>

#include "engine/base/screen.h"
#include "engine/scene/binder.h"

namespace ember {

void ToolTip::Bind(Binder& fields) {
  fields.Child("rtfToolTip", rtfToolTip);
  fields.Child("rtfBg", rtfBg);
  fields.Child("txtTitle", txtTitle);
  fields.Child("txtInfo", txtInfo);
  fields.Handler("OnClose", [this] { OnClose(); });
}

void ToolTip::Show(Vec2 pos, std::string_view title, std::string_view info, Action hide, float hideTime) {
  onHide = std::move(hide);
  txtTitle->SetText(title);
  txtInfo->SetText(info);

  // Lets the bubble pass the screen edge by 20 at most: a canvas 1280 wide and a bubble of 300
  // give 640 - 130 = 510, and 510 + 150 is 660.
  const float reach = Screen::CanvasSize().x / 2 - (rtfBg->Size().x / 2 - 20);
  const bool opensUpwards = pos.y < 0;
  rtfToolTip->position = {std::clamp(pos.x, -reach, reach), pos.y + (opensUpwards ? 100 : -80)};
  rtfBg->scale = {1, opensUpwards ? 1 : -1};
  rtfBg->position = {0, opensUpwards ? -25 : -10};

  CancelDelayedCalls();  // An earlier tip's time must not end this one.
  if (hideTime > 0) After(hideTime, [this] { OnClose(); });
  SetActive(true);
}

void ToolTip::OnClose() {
  CancelDelayedCalls();
  SetActive(false);
  // Emptied before the call, so the callback may show a new tip with a callback of its own.
  if (const Action hide = std::exchange(onHide, nullptr)) hide();
}

}  // namespace ember
