// The common chest, whose free opening takes a video.
#pragma once

#include "shop/purchase/tab_chest.h"
#include "shop/rewards/video_offer.h"

namespace ember {

// Sets up the common chest at 100 gems and puts a video before its free opening. OpenForFree
// checks the timer again after the video, and an unwatched one leaves the timer untouched.
class TabChestCommon final : public TabChest {
 public:
  TabChestCommon()
      : TabChest({&CurrentUser::commonChestSchedule,
                  CurrencyType::KEY_COMMON,
                  "common_key",
                  TypeMission::CHEST_COMMON,
                  {"TabChestCommon", 100, 1, RewardParams::OnGecCommonData}}) {}

 private:
  void OnFree() override {
    video.Show("TabChestCommon", [this](bool watched) {
      if (watched) OpenForFree();
    });
  }

  VideoOffer video;
};

}  // namespace ember
