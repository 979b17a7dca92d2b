// Sells one booster, for gems or a video. The dialog that opened it comes back when it closes.
#pragma once

#include <string>
#include <vector>

#include "ui/base_dialog.h"
#include "ui/params/booster_params.h"

namespace ember {

class Image;
class Text;

class BuyBoosterDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override;
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  void OnGem();
  void OnVideo();
  std::string Location() const;

  BoosterType boosterType = BoosterType::DMG;
  Ref<Text> txtBoosterName, txtBoosterName2, txtBoosterDesc, txtCostGem;
  Ref<Image> imgIcon;
  std::vector<std::string> sprites;  // By BoosterType.
  bool awaitsVideo = false;
};

}  // namespace ember
