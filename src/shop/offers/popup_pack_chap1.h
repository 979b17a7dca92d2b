// Offers the key pack of one chapter (PopupPackChapterParams), before that chapter's landscape.
#pragma once

#include <string>
#include <vector>

#include "shop/offers/offer_dialog.h"

namespace ember {

class PopupPackChap1 final : public OfferDialog {
 public:
  PopupPackChap1() { closeSound = MenuSoundIndex::BACK; }

  void Setup(const DialogParams& params) override;
  void Localize() override;

  void Bind(Binder& fields) override;

 private:
  Ref<Text> txtTitle;
  std::vector<Ref<Node>> objChapter;
  std::vector<std::string> sku_OriginPackKey;  // By chapter.
  int chapter = 0;
};

}  // namespace ember
