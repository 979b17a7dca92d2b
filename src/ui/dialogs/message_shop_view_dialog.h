// Says how many fragments a hero still lacks, and leads to the chests or to the conversion.
#pragma once

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "ui/base_dialog.h"

namespace ember {

class MessageShopViewDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void OnBack() override;
  void Bind(Binder& fields) override;

 private:
  void OnOpenChest();
  void OnOpenConvert();

  Ref<Text> msg, txtValue;
  Ref<Image> imgProgress;
  Ref<Node> objChestNote;
};

}  // namespace ember
