/*
 * Plays the part of an advert network with the game's own templates. Load marks a format as ready,
 * Show uses that up and opens an AdvertScreen, and the listener hears of each stage.
 */
#include "services/local/house_adverts.h"

#include <utility>

#include "engine/scene/binder.h"
#include "services/local/advert_screen.h"

namespace ember {

using platform::AdFormat;
using Kind = platform::AdEvent::Kind;

void HouseAdverts::Bind(Binder& fields) { fields.Required("adverts", adverts); }

void HouseAdverts::Initialize(std::string_view, Listener newListener, std::function<void(std::string)> onReady) {
  listener = std::move(newListener);
  onReady("ZZ");  // The code for an unknown country.
}

void HouseAdverts::Load(AdFormat format, std::string_view unit) {
  loadedUnits[format] = unit;
  listener({Kind::Loaded, format});
}

bool HouseAdverts::IsReady(AdFormat format) const {
  // An open overlay covers the application, so a second advert cannot start over the first.
  return inStock && !adverts.empty() && loadedUnits.contains(format) && !Application::IsCovered();
}

void HouseAdverts::Show(AdFormat format, std::string_view placement) {
  AdvertScreen* screen = nullptr;
  if (IsReady(format))
    Guarded([&] { screen = &Instantiate<AdvertScreen>(*adverts[shown++ % adverts.size()], &GetNode()); });
  if (!screen) return listener({Kind::DisplayFailed, format, "NotReady"});

  // Taken out only once a screen exists, so a failed display keeps the load. After a display the
  // format must be loaded again.
  const std::string unit = loadedUnits.extract(format).mapped();
  const bool rewarded = format == AdFormat::Rewarded;
  screen->Play(rewarded, [this, format, rewarded](bool watched) {
    // The reward is reported before the closing, so a listener knows the outcome by the time it
    // hears Hidden.
    if (watched && rewarded) listener({Kind::RewardReceived, format});
    listener({Kind::Hidden, format});
  });
  listener({Kind::Displayed, format});
  listener({.kind = Kind::RevenuePaid,
            .format = format,
            .network = std::string(Name()),
            .unit = unit,
            .placement = std::string(placement)});
}

}  // namespace ember
