/*
 * Follows purchases from the request to the recorded result, including cancelled, delayed,
 * repeated and restored ones. Buy sends a request and runs one frame, and the callback notes the
 * product with its outcome in results, so a missing or doubled answer shows. The sandbox store
 * plays most cases; SilentStore lets a test choose the moment of delivery.
 */
#include "services/in_app_manager.h"

#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/text/localization.h"
#include "services/local/sandbox_store.h"
#include "services/product_catalogue.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Kind = platform::InputEvent::Kind;
using testing::ElementsAre;
using testing::HasSubstr;

class Purchases : public GameTest {
 protected:
  Purchases() { BootToBareMenu(); }

  void Buy(const std::string& product, InAppManager& store = InAppManager::Instance()) {
    store.PurchaseProduct(product,
                          [this, product](bool paid) { results.push_back(product + (paid ? " paid" : " not")); });
    Step();
  }

  std::vector<std::string> results;
};

TEST_F(Purchases, EveryRequestIsAnsweredAndOnlyAPaidOneIsRecorded) {
  // Answers must arrive even while game time stands still.
  Time::SetScale(0);
  Buy("gems_0");
  Buy("no_such_product");
  Play("store cancel");
  Buy("gems_1");
  Play("store down");
  Buy("gems_2");
  EXPECT_THAT(results, ElementsAre("gems_0 paid", "no_such_product not", "gems_1 not", "gems_2 not"));
  EXPECT_THAT(host.dataFiles[SandboxStore::kLedger],
              testing::AllOf(HasSubstr("gems_0"), testing::Not(HasSubstr("gems_1"))));

  // The purchase count has to be stored already, as a kill leaves no time for saving.
  Kill();
  BootToBareMenu();
  EXPECT_EQ(DataManager::I().totalIapPurchased(), 1);
}

TEST_F(Purchases, TheSheetShowsTheProductAndTheBackKeyCancels) {
  // The sheet now waits for the player instead of answering by itself.
  Store(StorePlan::ByHand);
  Buy("pack_chapter_2");
  Until("OnStoreBuy");
  ExpectText("txtProduct", "Chapter 3 Pack");
  ExpectText("txtPrice", InAppManager::Instance().GetPrice("pack_chapter_2", "fallback"));
  Back();
  EXPECT_THAT(results, ElementsAre("pack_chapter_2 not"));
}

TEST_F(Purchases, APaidResultWaitsForTheFocusAndSurvivesTheNextRequestAndAQuit) {
  Send({.kind = Kind::FocusLost});
  Buy("gems_0");
  // The second request comes while the first paid result is still held back, and must not replace
  // it.
  Buy("gems_1");
  EXPECT_THAT(results, testing::IsEmpty());
  Send({.kind = Kind::FocusGained});
  Step();
  EXPECT_THAT(results, ElementsAre("gems_0 paid", "gems_1 paid"));

  Send({.kind = Kind::FocusLost});
  Buy("gems_2");
  // The focus never returns, so the quit has to hand over the result.
  Quit();
  EXPECT_EQ(results.back(), "gems_2 paid");
}

// A store that answers only when the test does so for it.
class SilentStore final : public Component, public platform::StoreService {
 public:
  std::string_view Name() const override { return "Silent"; }
  void Initialize(const std::vector<std::string>&, platform::StoreListener& manager) override { listener = &manager; }
  std::optional<Product> Find(std::string_view) const override { return Product{"1 €", true}; }
  // Leaves the purchase open until a test calls ProcessPurchase.
  void Purchase(std::string_view) override {}
  bool CanRestore() const override { return true; }
  bool Restore() override {
    // Delivers during the call, and a product other than the one being bought.
    listener->ProcessPurchase("pack_remove_ads");
    return true;
  }

  platform::StoreListener* listener = nullptr;
};

TEST_F(Purchases, ARestoredOrRepeatedDeliveryGrantsNothingElse) {
  auto& store = Node::Create("Store").Add<SilentStore>();
  auto& manager = store.GetNode().Add<InAppManager>();
  // The store has not reported that it is ready, so this request is refused at once.
  Buy("gems_4", manager);
  // The store could name a price already, but the manager must not use it yet.
  EXPECT_EQ(manager.GetPrice("gems_4", "fallback"), "fallback");
  store.listener->OnInitialized();
  EXPECT_EQ(manager.GetPrice("gems_4", "fallback"), "1 €");

  Buy("gems_4", manager);
  manager.RestorePurchases();
  // The second request is still open: the restored product must not answer it.
  EXPECT_THAT(results, ElementsAre("gems_4 not"));
  store.listener->ProcessPurchase("gems_4");
  // The request was settled by the first delivery, so this one finds nothing to pay.
  store.listener->ProcessPurchase("gems_4");
  EXPECT_THAT(results, ElementsAre("gems_4 not", "gems_4 paid"));
}

TEST_F(EngineTest, EveryProductHasANameAndAPicture) {
  for (const CatalogueProduct& product : ProductCatalogue::I().Products()) {
    EXPECT_TRUE(Localization::I().Has(product.key)) << product.id;
    // A missing sprite would leave the product without its picture in the shop.
    EXPECT_NE(Resources::I().FindSprite(product.icon), nullptr) << product.id;
  }
}

}  // namespace
}  // namespace ember
