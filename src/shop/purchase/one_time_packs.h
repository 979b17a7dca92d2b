// The packs that can be bought once, for the store and the offers alike. `location` is the source tag of their rewards.
#pragma once

#include <string>

#include "engine/base/ref.h"
#include "ui/params/pack_params.h"

namespace ember {

struct OneTimePack {
  static OneTimePack Gems(std::string location);
  static OneTimePack RemoveAds(std::string location);
  static OneTimePack OfChapter(std::string location, int chapter);

  bool IsBought() const;
  std::string Price() const;
  // Once it is paid for: remembers that, runs `onBought`, and opens the pack dialog, which credits the contents.
  // Does nothing for a pack that is bought already.
  void Buy(Action onBought) const;

  std::string sku, boughtKey;
  BuyPackDialogParams contents;
};

}  // namespace ember
