// Trades soul stones for gems: two of a kind merge into one of the next, and one splits into two of the kind before.
#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text.h"
#include "shop/convert/item_stone.h"

namespace ember {

class ClipAnimation;

class MergeSplitStone final : public Component {
 public:
  void OnShow(bool merge);

  void Bind(Binder& fields) override;

 private:
  // One of the two trades: a slot for each stone that goes in and each that comes out.
  struct Trade {
    std::string_view name;  // In its source tags.
    int step;               // From the kind given to the kind received.
    std::string_view endWarning;
    Ref<Node> group;
    std::vector<Ref<ItemStone>> sources, targets;
    Ref<Text> txtGem;
    Ref<ClipAnimation> anim;

    void Bind(Binder& fields, std::string_view prefix, int sourceCount, int targetCount);
  };

  void OnActivate() override;
  void OnDeactivate() override;

  const Trade& Current() const { return isMerge ? merging : splitting; }
  int Price() const;
  void OnRefreshStone() const;
  void OnSelectStone(int kind);
  void ClearSlots();
  void OnTrade();

  Trade merging{"Merge", +1, "Other.WarningSoulMaximum"}, splitting{"Split", -1, "Other.WarningSoulMinimum"};
  std::vector<Ref<ItemStone>> itemStones;
  int baseGem = 30;
  bool isMerge = false;
  int chosen = -1;
};

}  // namespace ember
