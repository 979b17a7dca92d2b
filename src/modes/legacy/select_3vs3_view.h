// An older 3-against-3 chapter carousel, replaced by the arena's team tab: each chapter card stands for a trio of
// opponents, on easy or on hard. Nothing in the game switches to it.
#pragma once

#include <array>
#include <vector>

#include "modes/legacy/legacy_view.h"

namespace ember {

class Carousel;
class Image;
class MapScrollItem;
class Text;

class Map3vs3ScrollItem final : public Component {
 public:
  std::array<int, 3> trio{};  // npc, npc2, npc3

  int mapId() const;  // The chapter, which the card beside it knows.
  bool isLocked() const;
  void ShowLock() const;
  void Show() const;

  void Bind(Binder& fields) override;

 private:
  Ref<MapScrollItem> card;
};

class Select3vs3View final : public LegacyView {
 public:
  void Setup(const ViewParams& params) override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBack() override;

  void OnSelectDif(int dif);
  void SelectMap(const Map3vs3ScrollItem& card);

  void Bind(Binder& fields) override;

 private:
  std::vector<Ref<Map3vs3ScrollItem>> mapScrollItems;
  Ref<Carousel> magnetic;
  Ref<Image> imgButtonHard;
  std::string spriteButtonDefault_Hard, spriteButtonLock_Hard;
  Ref<Node> objSelectEasy, objSelectHard, txtTitle, tfBack, tfbuttonMode, panelBlock;
  Ref<Text> txtChapterName;
  bool isLockedHard = true;
};

}  // namespace ember
