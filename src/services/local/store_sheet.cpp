/*
 * Fills the sheet with one product and turns its two buttons into the single answer that Overlay
 * passes on.
 */
#include "services/local/store_sheet.h"

#include <utility>

#include "engine/scene/binder.h"

namespace ember {

void StoreSheet::Bind(Binder& fields) {
  fields.Child("imgProduct", imgProduct);
  fields.Child("txtProduct", txtProduct);
  fields.Child("txtPrice", txtPrice);
  fields.Handler("OnStoreBuy", [this] { Answer(true); });
  fields.Handler("OnStoreCancel", [this] { Answer(false); });
}

void StoreSheet::Offer(const CatalogueProduct& product, std::function<void(bool)> onDecided) {
  // Answer calls this once; the back key gives false, like the cancel button.
  onAnswered = std::move(onDecided);
  imgProduct->SetSprite(product.icon);
  txtProduct->SetText(Localized(product.key, product.number));
  txtPrice->SetText(product.price);
}

}  // namespace ember
