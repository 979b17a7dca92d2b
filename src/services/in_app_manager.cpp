/*
 * Carries each purchase from the request to its callback. PurchaseProduct puts an order in
 * `pending` and calls the store, which answers through ProcessPurchase or OnPurchaseFailed. Settle
 * then moves the order to `settled`, and Deliver runs the callbacks once the game has the focus,
 * or at quit. Purchases are refused until the store has reported OnInitialized.
 */
#include "services/in_app_manager.h"

#include <algorithm>
#include <utility>

#include "data/data_manager.h"
#include "engine/engine.h"
#include "platform/host.h"
#include "services/firebase_analytics_manager.h"
#include "services/product_catalogue.h"
#include "services/provider.h"

namespace ember {

platform::StoreService& InAppManager::Store() const { return ProviderOf<platform::StoreService>(*this); }

void InAppManager::OnFirstFrame() {
  std::vector<std::string> ListSkuCurrent;
  for (const CatalogueProduct& product : ProductCatalogue::I().Products()) {
    LogInfo("init sku {}", product.id);
    ListSkuCurrent.push_back(product.id);
  }
  Store().Initialize(ListSkuCurrent, *this);
}

void InAppManager::OnInitialized() {
  LogInfo("OnInitialized: PASS");
  initialized = true;
}

void InAppManager::OnInitializeFailed(std::string_view reason) {
  LogInfo("OnInitializeFailed InitializationFailureReason:{}", reason);
}

void InAppManager::PurchaseProduct(std::string_view productId, std::function<void(bool)> onComplete) {
  // Stands in for an empty callback, because calling an empty std::function throws.
  if (!onComplete) onComplete = [](bool) {};
  // In the editor every purchase succeeds at once, without the store, the purchase count or the
  // analytics event.
  if (CurrentHost().Options().editor) return onComplete(true);
  if (!CanBuy(productId)) return onComplete(false);

  LogInfo("Purchasing product asychronously: '{}'", productId);
  // Queued before the store is called, since a store may answer within Purchase, as SandboxStore
  // does when it is busy, and Settle must find the order by then.
  pending.push_back({std::string(productId), std::move(onComplete)});
  Store().Purchase(productId);
}

bool InAppManager::CanBuy(std::string_view productId) const {
  if (!initialized) {
    LogInfo("BuyProductID FAIL. Not initialized.");
    return false;
  }
  const auto product = Store().Find(productId);
  // Only one order per product may be pending, which lets Settle match an answer by product
  // identifier alone.
  const bool ordered =
      std::any_of(pending.begin(), pending.end(), [&](const Order& o) { return o.productId == productId; });
  if (product && product->available && !ordered) return true;
  LogInfo("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
  return false;
}

void InAppManager::ProcessPurchase(std::string_view productId) { Settle(productId, true); }

void InAppManager::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
  LogInfo("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
  Settle(productId, false);
}

// A delivery that nobody ordered, such as a restored or a repeated one, is counted but grants nothing.
void InAppManager::Settle(std::string_view productId, bool paid) {
  Order order{std::string(productId)};
  const auto placed =
      std::find_if(pending.begin(), pending.end(), [&](const Order& o) { return o.productId == productId; });
  if (placed != pending.end()) {
    order = std::move(*placed);
    pending.erase(placed);
  }
  order.paid = paid;
  settled.push_back(std::move(order));
  // Each answer starts its own wait. The first to resume delivers everything settled so far, and
  // the others may find the list empty.
  Start(IEWaitGameFocus());
}

Routine InAppManager::IEWaitGameFocus() {
  co_await Until(Application::HasFocus);
  Deliver();
}

void InAppManager::OnQuit() { Deliver(); }

void InAppManager::Deliver() {
  // The list is emptied before any callback runs, so no order is delivered twice and a callback
  // may start another purchase without disturbing this loop.
  for (const Order& order : std::exchange(settled, {})) {
    if (order.paid) {
      LogInfo("Purchase Success");
      ++DataManager::I().saveData.totalIapPurchased;
      DataManager::I().SaveGameData();
      Analytics().iapPurchased(order.productId);
    }
    if (order.onComplete) Guarded([&] { order.onComplete(order.paid); });
  }
}

std::string InAppManager::GetPrice(std::string_view productId, std::string_view defaultText) const {
  if (initialized && !CurrentHost().Options().editor) {
    // A product that the store does not know falls through to the default text, as does any call
    // in the editor.
    if (const auto product = Store().Find(productId)) return product->price;
  }
  return defaultText.empty() ? ProductCatalogue::I().Get(productId).price : std::string(defaultText);
}

void InAppManager::RestorePurchases() {
  if (!initialized) return LogInfo("RestorePurchases FAIL. Not initialized.");
  if (!Store().CanRestore())
    return LogInfo("RestorePurchases FAIL. Not supported on this platform. Current = {}", Store().Name());
  LogInfo("RestorePurchases started ...");
  LogInfo("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
          Store().Restore() ? "True" : "False");
}

}  // namespace ember
