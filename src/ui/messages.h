// The short ways to tell the player something, and to send them to the store. Texts are passed already localised.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "ui/params/store_params.h"

namespace ember {

class BaseDialog;

BaseDialog* ShowMessage(std::string text, Action onClose = {});
BaseDialog* ShowMessageWithOption(std::string text, std::string option, Action onOption = {});

// Says which level of the first chapter opens `feature`, with a button that leads to the campaign.
void ShowLockedFeature(int level, const std::string& feature);

// The purchase popup, on one of its tabs.
BaseDialog* ShowStore(PopupIapParams::TypePopup tab);

enum class Shortfall { Coins, Gems, SpinTickets };

// "Not enough gems", with a button that leads to where they are sold, or that runs `onOption` instead.
// The button says "Go" unless `option` has another text.
BaseDialog* ShowShortfall(Shortfall lacking, Action onOption = {}, std::string option = {});

}  // namespace ember
