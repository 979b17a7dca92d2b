// The store's gems: some for a video, and five packs for money. A pack that is marked for the sale holds more, once.
#pragma once

#include <string>
#include <vector>

#include "engine/render/image.h"
#include "shop/purchase/free_video_card.h"

namespace ember {

class TabGems final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  struct Pack {
    std::string sku;
    int base = 0;  // The card shows this, and the rest of the value as a bonus.
    int value = 0, valueX2 = 0;
    std::string sale, saleX2;
  };

  void OnActivate() override;
  void OnFrame() override;
  void Refresh();
  void OnFreeGemVideo();
  void GemPack(int index);

  std::vector<Pack> packs;
  Ref<FreeVideoCard> btnFreeGemVideo;
  Ref<Node> objgirl_default, objgirl_x2;  // The shopkeeper on ordinary days, and during the sale.
  Ref<Text> txtTimerX2;
  std::string sprite_bg_normal, sprite_bg_hightlight;
  // By pack.
  std::vector<Ref<Image>> imgButton;
  std::vector<Ref<Node>> objSale;
  std::vector<Ref<Text>> txtValue, txtValueBonus, txtSaleInfor, txtCostGemPack;
};

}  // namespace ember
