// The settings, a dialog despite its name: four switches, the language, the wallet and the ways to the store and the
// community.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "engine/ui/toggle.h"
#include "ui/base_dialog.h"

namespace ember {

class SettingView final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override;
  void WalkIn() override;
  void WalkOut() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void ShowWallet();

  Ref<Toggle> soundSwitch, musicSwitch, vibrateSwitch, notificationSwitch;
  Ref<Text> txtCoin, txtGem, txtVersion, txtCountryCurrent;
  Ref<Image> imgCountryCurrent;
  std::vector<std::string> spritesFlag, languageNames;  // By the picker's rows.
};

}  // namespace ember
