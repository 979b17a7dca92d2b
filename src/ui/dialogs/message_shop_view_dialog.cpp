/*
 * Fills a progress display from the caller's record and offers two ways on. Setup writes the
 * texts, bar and chest note, and the two option buttons go through Answer with the dialog to open
 * next.
 */
#include "ui/dialogs/message_shop_view_dialog.h"

#include "core/audio_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/params/message_params.h"

namespace ember {

void MessageShopViewDialog::Bind(Binder& fields) {
  BaseDialog::Bind(fields);
  fields.Child("msg", msg);
  fields.Child("txtValue", txtValue);
  fields.Child("imgProgress", imgProgress);
  fields.Child("objChestNote", objChestNote);
  fields.Handler("OnOpenChest", [this] { OnOpenChest(); });
  fields.Handler("OnOpenConvert", [this] { OnOpenConvert(); });
}

void MessageShopViewDialog::Setup(const DialogParams& params) {
  // Fetched before any widget changes, so a wrong or absent record throws with nothing half
  // filled.
  const auto& lack = params.Get<MessageShopViewDialogParams>();
  const int current = lack.value_fragment_current, target = lack.value_fragment_target;
  msg->SetText(lack.desc_warning);
  txtValue->SetText(fmt::format("{}/{}", current, target));
  // The casts avoid integer division: 30 of 80 fills 0.375. A target of 0 counts as full, and 90
  // of 80 stops at 1 although the text still reads 90/80.
  imgProgress->fill = target > 0 ? Clamp01(static_cast<float>(current) / static_cast<float>(target)) : 1;

  const DataManager& data = DataManager::I();
  // The note shows when the common chest's countdown is not running, or when at least one key of
  // either kind is owned.
  objChestNote->SetActive(!CurrentUser::main().commonChestSchedule.IsCounDown() || data.commonkey() > 0 ||
                          data.epickey() > 0);
}

void MessageShopViewDialog::OnBack() {
  PlaySound(MenuSoundIndex::BACK);
  Close();
}

void MessageShopViewDialog::OnOpenChest() {
  Answer([] { ShowStore(PopupIapParams::TypePopup::CHEST); });
}

void MessageShopViewDialog::OnOpenConvert() {
  Answer([] { DialogManager::Show(DialogIndex::PopupConvert); });
}

}  // namespace ember
