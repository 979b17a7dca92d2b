// The sandbox store's sheet for one product.
#pragma once

#include <functional>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "services/local/overlay.h"
#include "services/product_catalogue.h"

namespace ember {

class StoreSheet final : public Overlay {
 public:
  // Call it right after creating the sheet: until then the fields are not filled and an answer
  // would reach nobody.
  void Offer(const CatalogueProduct& product, std::function<void(bool bought)> onDecided);

  void Bind(Binder& fields) override;

 private:
  Ref<Image> imgProduct;
  Ref<Text> txtProduct, txtPrice;
};

}  // namespace ember
