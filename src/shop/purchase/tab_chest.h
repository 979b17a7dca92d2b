// What the store's two chests have in common. A chest is free when its timer has run out; otherwise it takes a key, or
// gems from a player who has none. Its cards are shown and credited by the reveal.
#pragma once

#include <string>
#include <string_view>

#include "data/config_records.h"
#include "data/current_user.h"
#include "engine/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "ui/params/reward_params.h"

namespace ember {

class TabChest : public Component {
 public:
  void Bind(Binder& fields) override;

 protected:
  struct Bargain {
    std::string_view location;
    int gems, chests;
    RewardParams (*roll)();
  };
  struct Kind {
    CooldownTimer CurrentUser::*schedule;
    CurrencyType key;
    std::string_view itemsID;  // For analytics.
    TypeMission mission;
    Bargain single;
  };

  explicit TabChest(const Kind& kind) : kind(kind) {}

  void OnActivate() override;
  virtual void OnFree() { OpenForFree(); }
  virtual bool OffersFreeOpening() const { return IsFree(); }
  virtual void ShowKeys(int keys);
  virtual void OnOpened() {}

  bool IsFree() const { return !Timer().IsCounDown(); }
  void OpenForFree();
  void OpenForGems(const Bargain& bargain);

 private:
  void OnFrame() override;
  CooldownTimer& Timer() const { return CurrentUser::main().*kind.schedule; }
  int Keys() const;
  void ShowTimer();
  void OpenForKey();
  void Open(const Bargain& bargain);

  Kind kind;
  Ref<Skeleton> skeletonGraphic;
  Ref<Node> objFree, objHasKey, objNokey, objReady, objWaiting;
  Ref<Text> txtTimeSchedule, txtKey, txtKey2;
  std::string shownTime;
};

}  // namespace ember
