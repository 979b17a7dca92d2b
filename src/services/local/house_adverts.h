// The local advert network: adverts for the game's own heroes, which earn nothing and need no connection. It shows the
// templates that `adverts` lists, in turn.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "platform/adverts.h"

namespace ember {

class HouseAdverts final : public Component, public platform::AdvertService {
 public:
  bool inStock = true;  // Off, it behaves as a network that has nothing to show.

  std::string_view Name() const override { return "HouseAdverts"; }
  void Initialize(std::string_view userId, Listener listener, std::function<void(std::string)> onReady) override;
  void Load(platform::AdFormat format, std::string_view unit) override;
  bool IsReady(platform::AdFormat format) const override;
  void Show(platform::AdFormat format, std::string_view placement) override;

  void Bind(Binder& fields) override;

 private:
  std::vector<const Template*> adverts;
  std::size_t shown = 0;
  Listener listener;
  std::map<platform::AdFormat, std::string> loadedUnits;
};

}  // namespace ember
