/*
 * Enters the service managers and their local providers in the component registry, each under a
 * text equal to its class name. A manager finds its provider among the components of its own node,
 * so registering a provider here does not yet connect it.
 */
#include "services/components.h"

#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "services/in_app_manager.h"
#include "services/local/advert_screen.h"
#include "services/local/house_adverts.h"
#include "services/local/local_analytics.h"
#include "services/local/sandbox_store.h"
#include "services/local/store_sheet.h"

namespace ember {

void RegisterServiceComponents(ComponentRegistry& registry) {
  registry.Add<AdsManager>("AdsManager");
  registry.Add<InAppManager>("InAppManager");
  registry.Add<FirebaseAnalyticsManager>("FirebaseAnalyticsManager");
  registry.Add<HouseAdverts>("HouseAdverts");
  registry.Add<AdvertScreen>("AdvertScreen");
  registry.Add<SandboxStore>("SandboxStore");
  registry.Add<StoreSheet>("StoreSheet");
  registry.Add<LocalAnalytics>("LocalAnalytics");
}

}  // namespace ember
