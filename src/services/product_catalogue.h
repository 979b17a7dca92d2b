// What is sold for money: the table "Products", whose members are named by product identifier.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run.h"

namespace ember {

struct CatalogueProduct {
  std::string id;
  std::string key;  // Of its name, which may put `number` in.
  int number = 0;
  std::string icon;
  std::string price;
};

class ProductCatalogue {
 public:
  ProductCatalogue();
  static const ProductCatalogue& I() { return RunState<ProductCatalogue>(); }

  const std::vector<CatalogueProduct>& Products() const { return products; }
  const CatalogueProduct& Get(std::string_view id) const;  // Throws a ContentError for one that is not listed.

 private:
  std::vector<CatalogueProduct> products;
};

}  // namespace ember
