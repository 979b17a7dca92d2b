// The store's coins: some for a video, some for a spin ticket, and packs for gems.
#pragma once

#include <vector>

#include "shop/purchase/free_video_card.h"

namespace ember {

class TabCoins final : public Component {
 public:
  void Bind(Binder& fields) override;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void ShowTickets();
  void OnFreeCoinVideo();
  void OnBuyCoin(int pack);
  void ExchangeTicket();

  Ref<FreeVideoCard> btnFreeCoinVideo;
  Ref<Text> txtTickets;
  std::vector<int> coinsPack, costGem;
};

}  // namespace ember
