/*
 * Sells catalogue products through a sheet and reports to the listener given to Initialize, which
 * must come before any Purchase. The player's answer reaches Conclude, which writes the ledger
 * before it confirms.
 */
#include "services/local/sandbox_store.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "services/local/store_sheet.h"
#include "services/product_catalogue.h"

namespace ember {

void SandboxStore::Bind(Binder& fields) { fields.Required("sheet", sheet); }

void SandboxStore::Initialize(const std::vector<std::string>& productIds, platform::StoreListener& newListener) {
  products = productIds;
  listener = &newListener;
  listener->OnInitialized();
}

std::optional<platform::StoreService::Product> SandboxStore::Find(std::string_view productId) const {
  if (std::find(products.begin(), products.end(), productId) == products.end()) return std::nullopt;
  return Product{ProductCatalogue::I().Get(productId).price, isOpen};
}

void SandboxStore::Purchase(std::string_view productId) {
  // Refused while any overlay is open, so two sheets never stack.
  if (Application::IsCovered()) return listener->OnPurchaseFailed(productId, "StoreBusy");
  const CatalogueProduct& product = ProductCatalogue::I().Get(productId);
  // The identifier is copied into the callback, because `productId` is only a view and may be gone
  // when the player decides.
  Instantiate<StoreSheet>(*sheet, &GetNode()).Offer(product, [this, id = product.id](bool bought) {
    Conclude(id, bought);
  });
}

void SandboxStore::Conclude(const std::string& productId, bool bought) {
  if (!bought) return listener->OnPurchaseFailed(productId, "Cancelled");
  ledger.Append("purchase", productId, {{"price", ProductCatalogue::I().Get(productId).price}, {"charged", "nothing"}});
  // Checked before ProcessPurchase, so no purchase is confirmed without its entry.
  if (!ledger.Save()) return listener->OnPurchaseFailed(productId, "LedgerNotWritten");
  listener->ProcessPurchase(productId);
}

}  // namespace ember
