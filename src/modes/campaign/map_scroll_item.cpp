/*
 * Draws a chapter card as locked, open with progress, or open without it. All three go through
 * SetLocked, which resets the card before the details are added.
 */
#include "modes/campaign/map_scroll_item.h"

#include "core/game_config.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"

namespace ember {

void MapScrollItem::Bind(Binder& fields) {
  fields.Required("mapId", mapId);
  fields.Child("imgIcon", imgIcon);
  fields.Child("imgInfo", imgInfo);
  fields.Child("objSelect", objSelect);
  fields.Child("objLock", objLock);
  fields.Child("txtProgress", txtProgress);
  fields.Child("imgProgress", imgProgress);
}

void MapScrollItem::Show(int levelsOpen) {
  SetLocked(false);
  txtProgress->SetText(fmt::format("{}/{}", levelsOpen, kLevelsPerChapter));
  // The cast avoids integer division: 6 of 15 levels fill 0.4 of the bar, not 0.
  imgProgress->fill = static_cast<float>(levelsOpen) / kLevelsPerChapter;
}

void MapScrollItem::ShowUnlocked() {
  SetLocked(false);
  // Has to follow SetLocked, which has just switched the progress panel on.
  imgInfo->SetActive(false);
}

void MapScrollItem::SetHighlighted(bool on) { objSelect->SetActive(on); }

void MapScrollItem::SetLocked(bool locked) {
  isLocked = locked;
  objLock->SetActive(locked);
  imgIcon->grey = locked;
  imgInfo->SetActive(!locked);
  // Each change of state drops the highlight, so set it after showing the card.
  SetHighlighted(false);
}

}  // namespace ember
