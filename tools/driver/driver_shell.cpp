// The driver's dealings with the shell of the game: the menu, adverts and the store.
#include "driver/driver.h"

#include <algorithm>

#include "core/play_state.h"
#include "data/data_manager.h"
#include "driver/sight.h"
#include "engine/scene/scenes.h"
#include "engine/ui/touch_target.h"
#include "services/local/house_adverts.h"
#include "services/local/sandbox_store.h"

namespace ember {

bool Driver::CanTap(std::string_view name) {
  const std::vector<TouchTarget*> controls = sight::Controls(name);
  return !controls.empty() && sight::IsReachable(*controls.front()) && sight::IsUsable(*controls.front());
}

void Driver::BootToBareMenu() {
  host.content.Put("templates/ui/View/MenuView.xml", R"(<View stretch="both"><CurrencyBar/></View>)");
  SetPref("plenk.first", 1);
  Boot();
  Until("TopUIMenu");
}

void Driver::BootToMenu() {
  SetPref("plenk.first", 1);
  Launch();
  Wait(1);
  DataManager::I().CheckResetNewDay();
  DataManager::I().isCollectDailyGift = true;
  PlayState::I().isFirstOpen = true;
  Until("OnStartGame");
  Wait(0.5f);
}

void Driver::Home() {
  constexpr float kStride = 0.8f;  // Long enough for a curtain to fall and lift.
  // The lucky cards offer no way out before their free card is turned, and a reward's cards before they are dealt.
  const std::vector<std::string_view> exits{"OnHome",     "OnExit",  "OnOK",    "OnNoThank", "OnNothank", "OnNoThanks",
                                            "objNOThank", "objNext", "OnClose", "btnClose",  "btnFree",   "OnNextCard"};
  for (float spent = 0; spent < kPatience; spent += kStride) {
    Wait(kStride);
    if (IsShown("MenuView") && CanTap("OnStartGame")) return;
    const auto exit = std::find_if(exits.begin(), exits.end(), CanTap);
    if (IsShown("ExitGameDialog") && CanTap("OnCancel")) {
      Tap("OnCancel");  // Its OK button would end the game.
    } else if (exit != exits.end()) {
      Tap(*exit);
    } else if (IsShown("objHandTutorial")) {
      Tap("OnSelectLevel(0)");  // The chapter map's guide takes no back key.
    } else {
      Back();
    }
  }
  Fail("found no way back to the main menu");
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
