// The arguments of the common dialogs. ui/messages.h has the short ways to show them.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "ui/params/store_params.h"

namespace ember {

struct MessageDialogParams {
  std::string msg;
};

struct MessageWithOptionDialogParams {
  std::string msg;
  std::string option;  // The option button's text.
  Action OnOptionButton;
  std::string defaultOption;  // The back button's text; empty for the template's own.
  Action OnBackButton;
};

struct YesNoDialogParams {
  std::string msg;
  Action OnYesOption;
  Action OnNoOption;
};

struct MessageShopViewDialogParams {
  int value_fragment_current = 0;
  int value_fragment_target = 0;
  std::string desc_warning;
  PopupIapParams::TypePopup typePopupShop = PopupIapParams::TypePopup::CHEST;
};

}  // namespace ember
