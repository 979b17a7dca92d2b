/*
 * Builds the argument records for the common dialogs and hands them to DialogManager::Show. The
 * helpers stack: ShowShortfall and ShowLockedFeature both go through ShowMessageWithOption. Those
 * that return a dialog pass on Show's result, which can be null.
 */
#include "ui/messages.h"

#include <utility>

#include "engine/text/localization.h"
#include "ui/dialog_manager.h"
#include "ui/params/message_params.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

const char* WordFor(Shortfall lacking) {
  if (lacking == Shortfall::Coins) return "Heroes.Coin";
  return lacking == Shortfall::Gems ? "Heroes.Gem" : "Heroes.TicketSpin";
}

// Coins and gems are tabs of the same store popup, whereas spin tickets have a popup of their own.
void ShowWhereSold(Shortfall lacking) {
  switch (lacking) {
    case Shortfall::Coins: ShowStore(PopupIapParams::TypePopup::COINS); break;
    case Shortfall::Gems: ShowStore(PopupIapParams::TypePopup::GEMS); break;
    case Shortfall::SpinTickets: DialogManager::Show(DialogIndex::PopupTicketSpin); break;
  }
}

}  // namespace

BaseDialog* ShowMessage(std::string text, Action onClose) {
  return DialogManager::Show(DialogIndex::MessageDialog, MessageDialogParams{std::move(text)}, std::move(onClose));
}

BaseDialog* ShowMessageWithOption(std::string text, std::string option, Action onOption) {
  // The record's last two fields stay empty, so the back button keeps its default text and has no
  // action of its own.
  return DialogManager::Show(DialogIndex::MessageWithOptionDialog,
                             MessageWithOptionDialogParams{std::move(text), std::move(option), std::move(onOption)});
}

void ShowLockedFeature(int level, const std::string& feature) {
  ShowMessageWithOption(Localized("Other.WarningFeature", level, 1, feature), "GO",
                        [] { ViewManager::SwitchBehindCurtain(ViewIndex::SelectMapView); });
}

BaseDialog* ShowStore(PopupIapParams::TypePopup tab) {
  return DialogManager::Show(DialogIndex::PopupIAP, PopupIapParams{tab});
}

BaseDialog* ShowShortfall(Shortfall lacking, Action onOption, std::string option) {
  // Filled in before the dialog is built, so a caller who passes no action still gets a button
  // that leads to the shop.
  if (!onOption) onOption = [lacking] { ShowWhereSold(lacking); };
  // The currency's own word is localised first and then set into the localised sentence.
  return ShowMessageWithOption(Format(LocalizeLabel{"Heroes.NotiValue"}.Resolve(), Localized(WordFor(lacking))),
                               option.empty() ? Localized("Heroes.Go") : std::move(option), std::move(onOption));
}

}  // namespace ember
