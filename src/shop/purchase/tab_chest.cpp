/*
 * Shows a chest and opens it for a finished timer, a key or gems. Each way checks that it can be
 * paid, takes the payment and then calls Open, which counts the mission, plays the animation and
 * shows the rolled cards. OnFrame derives the buttons, key counts and idle animation from the
 * user's data, so the openings need not refresh them.
 */
#include "shop/purchase/tab_chest.h"

#include "core/audio_manager.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/text/text_case.h"
#include "services/firebase_analytics_manager.h"
#include "shop/purchase/popup_iap.h"
#include "ui/dialog_manager.h"

namespace ember {

void TabChest::Bind(Binder& fields) {
  fields.Child("skeletonGraphic", skeletonGraphic);
  fields.Child("objFree", objFree);
  fields.Child("objHasKey", objHasKey);
  fields.Child("objNokey", objNokey);
  fields.Child("objReady", objReady);
  fields.Child("objWaiting", objWaiting);
  fields.Child("txtTimeSchedule", txtTimeSchedule);
  fields.Child("txtKey", txtKey);
  fields.Child("txtKey2", txtKey2);
  fields.Handler("OnFree", [this] { OnFree(); });
  fields.Handler("OnKey", [this] { OpenForKey(); });
  fields.Handler("OnGem", [this] { OpenForGems(kind.single); });

  Ref<Text> txtCost;
  fields.Child("txtCost", txtCost);
  txtCost->SetText(kind.single.gems);
}

int TabChest::Keys() const { return DataManager::I().Balance(kind.key); }

void TabChest::OnActivate() {
  // Makes ShowTimer write its text again even if the time reads the same as before.
  shownTime.clear();
  skeletonGraphic->Play("START");
  OnFrame();
}

void TabChest::OnFrame() {
  const bool free = OffersFreeOpening();
  const int keys = Keys();
  // Exactly one of the three is shown, and free comes first: a free chest with 2 keys shows
  // objFree, and one that is not free with 0 keys shows objNokey.
  objFree->SetActive(free);
  objHasKey->SetActive(!free && keys > 0);
  objNokey->SetActive(!free && keys <= 0);
  ShowKeys(keys);
  ShowTimer();

  const std::string_view idle = IsFree() || keys > 0 ? "IDLE_OPEN" : "IDLE", current = skeletonGraphic->Current();
  // One idle loop gives way to the other at once, but START, OPEN and END are left to finish. A
  // loop that is already right is not restarted.
  if (current != idle && (current.starts_with("IDLE") || !skeletonGraphic->IsPlaying())) skeletonGraphic->Loop(idle);
}

void TabChest::ShowKeys(int keys) {
  txtKey->SetText(fmt::format("{}/1", keys));
  txtKey2->SetText(keys);
}

void TabChest::ShowTimer() {
  objReady->SetActive(IsFree());
  objWaiting->SetActive(!IsFree());
  // Skips the localized text on frames where the time still reads the same.
  if (IsFree() || shownTime == Timer().GetTimer()) return;
  shownTime = Timer().GetTimer();
  txtTimeSchedule->SetText(ToUpper(Localized("Chest.GetForFree", " " + shownTime)));
}

void TabChest::OpenForFree() {
  if (!IsFree()) return;
  Timer().OnResetTimer();
  Open(kind.single);
}

void TabChest::OpenForKey() {
  // A player without a key is led to the packs, and nothing is spent.
  if (Keys() < 1) return PopupIAP::Around(*this).GoToPanel(PopupIAP::Panel::PACKS);
  DataManager::I().Spend(kind.key, 1, kind.single.location);
  Open(kind.single);
}

void TabChest::OpenForGems(const Bargain& bargain) {
  // Having exactly the price is enough; anyone with less is led to the gems tab.
  if (DataManager::I().diamond() < bargain.gems) return PopupIAP::Around(*this).GoToPanel(PopupIAP::Panel::GEMS);
  DataManager::I().SpendDiamond(bargain.gems, bargain.location);
  Open(bargain);
  Analytics().spend_virtual_currency(std::string(kind.itemsID), bargain.chests, "", std::string(bargain.location));
}

void TabChest::Open(const Bargain& bargain) {
  DataManager::I().UpdateDailyMission(kind.mission);
  skeletonGraphic->Play("OPEN").Then("END");
  PlaySound(MenuSoundIndex::OPEN_CARD);
  DialogManager::Show(DialogIndex::PopupShowReward, bargain.roll());
  OnOpened();
}

}  // namespace ember
