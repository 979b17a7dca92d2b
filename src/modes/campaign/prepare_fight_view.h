// The versus screen: the two sides face each other, a boss is announced, and after a fixed time the battle loads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_enums.h"
#include "ui/view.h"

namespace ember {

class FxHero;
class Image;
class Skeleton;
class Text;

class PrepareFightView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;

  void Bind(Binder& fields) override;

 private:
  struct CharUI {
    void Show(const std::string& skeleton, std::string_view skin, ERank rank, std::string_view name) const;

    Ref<Node> objChar;
    Ref<Skeleton> skeletonChar;
    Ref<FxHero> fxHero;
    Ref<Image> imgRank;
    Ref<Text> txtName;
  };

  static std::vector<CharUI> BindSide(Binder& fields, std::string_view side);
  Routine Effect();
  void EnterBattle();

  std::vector<CharUI> p1UIs, p2UIs;
  Ref<Skeleton> skeletonBoss;
  Ref<Node> objTitle;
  Ref<Text> txtTitle;
  std::string bossStart, bossIdle;
  bool isBoss = false;
};

}  // namespace ember
