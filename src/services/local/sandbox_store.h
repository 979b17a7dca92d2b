// The local store: a sheet on which the player buys or cancels, and no money is charged. Every purchase is entered in
// store_ledger.jsonl in the data folder, and fails if it cannot be.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "platform/store.h"
#include "services/local/json_lines_file.h"

namespace ember {

class SandboxStore final : public Component, public platform::StoreService {
 public:
  static constexpr const char* kLedger = "store_ledger.jsonl";

  bool isOpen = true;  // Off, it behaves as a store that cannot be reached.

  std::string_view Name() const override { return "SandboxStore"; }
  void Initialize(const std::vector<std::string>& productIds, platform::StoreListener& listener) override;
  std::optional<Product> Find(std::string_view productId) const override;
  void Purchase(std::string_view productId) override;
  bool CanRestore() const override { return false; }  // Everything that it sells is consumed at once.
  bool Restore() override { return false; }

  void Bind(Binder& fields) override;

 private:
  void Conclude(const std::string& productId, bool bought);

  const Template* sheet = nullptr;
  std::vector<std::string> products;
  platform::StoreListener* listener = nullptr;
  JsonLinesFile ledger{kLedger, std::size_t{128} * 1024};
};

}  // namespace ember
