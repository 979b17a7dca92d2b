// The driver's dealings with the shell of the game: the menu, adverts and the store.
#include "driver/driver.h"

#include "engine/scene/scenes.h"
#include "services/local/house_adverts.h"
#include "services/local/sandbox_store.h"

namespace ember {

void Driver::BootToBareMenu() {
  host.content.Put("templates/ui/View/MenuView.xml", R"(<View stretch="both"><CurrencyBar/></View>)");
  SetPref("plenk.first", 1);
  Boot();
  Until("TopUIMenu");
}

void Driver::Adverts(AdvertPlan plan) {
  advertPlan = plan;
  StockProviders();
}

void Driver::Store(StorePlan plan) {
  storePlan = plan;
  StockProviders();
}

void Driver::StockProviders() const {
  if (!engine) return;
  if (auto* adverts = Scenes::I().Find<HouseAdverts>()) adverts->inStock = advertPlan != AdvertPlan::None;
  if (auto* store = Scenes::I().Find<SandboxStore>()) store->isOpen = storePlan != StorePlan::Down;
}

void Driver::AnswerOverlay() {
  if (answering) return;
  answering = true;
  if (advertPlan != AdvertPlan::ByHand && IsShown("AdvertScreen")) {
    const char* button = advertPlan == AdvertPlan::Watch ? "btnCloseAdvert" : "btnSkipAdvert";
    Until(button);
    Tap(button);
  } else if (storePlan != StorePlan::ByHand && IsShown("StoreSheet")) {
    Tap(storePlan == StorePlan::Accept ? "OnStoreBuy" : "OnStoreCancel");
  }
  answering = false;
}

}  // namespace ember
