/*
 * Copies the "Products" table into a list in the constructor and answers lookups by scanning that
 * list in order. Nothing alters the list afterwards, so a reference from Get holds for as long as
 * the catalogue does.
 */
#include "services/product_catalogue.h"

#include "engine/resources/resources.h"

namespace ember {

ProductCatalogue::ProductCatalogue() {
  for (const auto& [id, record] : Resources::I().Table("Products").Members()) {
    CatalogueProduct& product = products.emplace_back(CatalogueProduct{id});
    record.Required("key", product.key);
    record.Value("number", product.number);
    record.Required("icon", product.icon);
    record.Required("price", product.price);
  }
}

const CatalogueProduct& ProductCatalogue::Get(std::string_view id) const {
  for (const CatalogueProduct& product : products)
    if (product.id == id) return product;
  throw ContentError(fmt::format("tables/Products.json lists no product '{}'", id));
}

}  // namespace ember
