/*
 * Sells the key pack of a single chapter and lights only that chapter's picture. Setup takes the
 * chapter from the params, and the product, the counter key, the picture and the title all follow
 * from it.
 */
#include "shop/offers/popup_pack_chap1.h"

#include "core/game_config.h"
#include "engine/resources/preferences.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text_case.h"
#include "ui/params/store_params.h"

namespace ember {

void PopupPackChap1::Bind(Binder& fields) {
  OfferDialog::Bind(fields);
  fields.Child("txtTitle", txtTitle);
  fields.Children("objChapter", objChapter, kChapterCount);
  fields.Required("sku_OriginPackKey", sku_OriginPackKey);
}

void PopupPackChap1::Setup(const DialogParams& params) {
  chapter = params.Get<PopupPackChapterParams>().chapter;
  const std::string counter = fmt::format("counter.chapter.{}", chapter);
  // The callback holds its own copy of the key, since it can run long after Setup has returned.
  Sell(OneTimePack::OfChapter("PopupPackChap1", chapter), sku_OriginPackKey.at(chapter),
       [counter] { Prefs().SetInt(counter, 0); });
  LowerOfferCounter(counter, 1, 3);
  for (int i = 0; i < kChapterCount; ++i) objChapter[i]->SetActive(i == chapter);
}

// Chapters count from 0 in the code and from 1 on screen, so chapter 0 is titled with 1.
void PopupPackChap1::Localize() { txtTitle->SetText(ToUpper(Localized("Pack.Chapter", chapter + 1))); }

}  // namespace ember
