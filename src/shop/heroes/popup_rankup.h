// The evolve dialog: a hero's rank beside its next one, which costs either gems and fragments or a number of videos.
// The videos watched are stored for each hero and rank. It stays shut for a hero with no evolution left.
#pragma once

#include <string>
#include <vector>

#include "shop/heroes/fragment_bar.h"
#include "shop/heroes/hero_ui_manager.h"
#include "shop/rewards/video_offer.h"
#include "ui/base_dialog.h"

namespace ember {

class PopupRankup final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void Localize() override;
  void WalkIn() override;
  void WalkOut() override;
  void OnBack() override;
  void OnShowDialog(std::string note) const;

  void Bind(Binder& fields) override;

 private:
  struct InforRankup {
    void OnShow(int id, bool isCurrentRank) const;

    Ref<HeroUIManager> heroui;
    Ref<Image> imgRank;
    Ref<Text> txtLevel, txtDamage, txtKI, txtHP, txtSpeed;
  };

  void OnShowTextPriceColor();
  void OnRankup();
  void OnVideoWatched();
  void Evolve();

  std::vector<InforRankup> sides;  // The current rank, and the next.
  Ref<Text> txtStoneRequire, txtGemRequire;
  Ref<FragmentBar> videoProgress;
  VideoOffer video;
  int IDHero = 0;
  int gemRequire = 100, totalVideoRankUp = 5;
  std::string videoKey;
};

}  // namespace ember
