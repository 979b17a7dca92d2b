// Buys the products of the catalogue (tables/Products.json). What a purchase grants is up to its caller. It lives for
// the whole run; the store is the component on its node that implements platform::StoreService.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scene_singleton.h"
#include "platform/store.h"

namespace ember {

class InAppManager final : public SceneSingleton<InAppManager>, private platform::StoreListener {
 public:
  static InAppManager& Instance() { return I(); }

  // `onComplete` runs exactly once, with the outcome for this product, when the game has the focus again; at once, with
  // false, when the purchase cannot start.
  void PurchaseProduct(std::string_view productId, std::function<void(bool)> onComplete);
  // The store's price text. While the store is down it is `defaultText`, or without one the catalogue's price.
  std::string GetPrice(std::string_view productId, std::string_view defaultText = {}) const;
  void RestorePurchases();

  bool IsInitialized() const { return initialized; }

 private:
  struct Order {
    std::string productId;
    std::function<void(bool)> onComplete;
    bool paid = false;
  };

  void OnFirstFrame() override;
  void OnQuit() override;

  void OnInitialized() override;
  void OnInitializeFailed(std::string_view reason) override;
  void ProcessPurchase(std::string_view productId) override;
  void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;

  platform::StoreService& Store() const;
  bool CanBuy(std::string_view productId) const;
  void Settle(std::string_view productId, bool paid);
  Routine IEWaitGameFocus();
  void Deliver();

  bool initialized = false;
  std::vector<Order> pending;  // With the store.
  std::vector<Order> settled;  // Waiting for the focus.
};

}  // namespace ember
