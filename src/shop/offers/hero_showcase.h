// A hero on an offer's poster, as the buyer gets it: the figure before any evolution, its name and its first rank.
#pragma once

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "shop/heroes/hero_ui_manager.h"

namespace ember {

class HeroShowcase final : public Component {
 public:
  void Show(int hero) {
    const HeroDataRecord& record = HeroRecord(hero);
    heroUI->OnShowRank(hero, 0);
    txtName->SetText(record.name);
    imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(record.ranks.at(0))));
  }

  void Bind(Binder& fields) override {
    fields.Child("heroUI", heroUI);
    fields.Child("txtName", txtName);
    fields.Child("imgRank", imgRank);
  }

 private:
  Ref<HeroUIManager> heroUI;
  Ref<Text> txtName;
  Ref<Image> imgRank;
};

}  // namespace ember
