// A store of consumable products. It calls back on the main thread, possibly from within the call that caused the
// event.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ember::platform {

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(std::string_view reason) = 0;
  // A paid purchase, new or restored. The store counts it as consumed afterwards.
  virtual void ProcessPurchase(std::string_view productId) = 0;
  virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
};

class StoreService {
 public:
  struct Product {
    std::string price;  // As the player reads it, with its currency.
    bool available = false;
  };

  virtual ~StoreService() = default;

  virtual std::string_view Name() const = 0;
  virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& listener) = 0;
  virtual std::optional<Product> Find(std::string_view productId) const = 0;
  // Answered by exactly one ProcessPurchase or OnPurchaseFailed.
  virtual void Purchase(std::string_view productId) = 0;

  virtual bool CanRestore() const = 0;
  virtual bool Restore() = 0;
};

}  // namespace ember::platform
