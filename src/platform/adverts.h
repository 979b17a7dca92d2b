// An advert network. It calls back on the main thread, possibly from within the call that caused the event.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ember::platform {

enum class AdFormat { Interstitial, Rewarded, AppOpen };

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, DisplayFailed, Displayed, Clicked, RewardReceived, RevenuePaid, Hidden };

  Kind kind{};
  AdFormat format{};
  std::string error;  // Of the two failures.
  // Of RevenuePaid.
  std::string network, unit, placement;
  double revenue = 0;  // US dollars.
};

class AdvertService {
 public:
  using Listener = std::function<void(const AdEvent&)>;

  virtual ~AdvertService() = default;

  virtual std::string_view Name() const = 0;
  virtual void Initialize(std::string_view userId, Listener listener,
                          std::function<void(std::string country)> onReady) = 0;
  virtual void Load(AdFormat format, std::string_view unit) = 0;
  virtual bool IsReady(AdFormat format) const = 0;
  virtual void Show(AdFormat format, std::string_view placement) = 0;
};

}  // namespace ember::platform
