// The popups that the two managers hold outside the dialog stack, as far as the managers know them. Each is the root
// component of the template named beside it.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace ember {

// ui/Popup/PopupRevive
class RevivePopupBase : public Component {
 public:
  virtual void OnShow() = 0;
};

// ui/Popup/PopupDailyGift
class DailyGiftPopupBase : public Component {
 public:
  virtual void Show(Action claimCallback, std::function<void(bool)> onClose) = 0;
};

// ui/Popup/PopupLanguage
class LanguagePopupBase : public Component {
 public:
  bool isShow = false;

  virtual void Show(Action callback) = 0;
  virtual void Hide() = 0;
};

// ui/Popup/PopupWinTournament
class WinTournamentPopupBase : public Component {
 public:
  virtual void Show() = 0;
};

}  // namespace ember
