// The features that a hero gains at given levels, each with a tooltip, beside its progress to the last level. Rows for
// which the hero has no feature are hidden.
#pragma once

#include <string>
#include <vector>

#include "data/hero_data_record.h"
#include "engine/render/image.h"
#include "engine/text/text.h"

namespace ember {

struct LevelStats {
  void SetData(std::string_view desc, bool isLocked, std::string_view spriteBG, std::string_view sprIcon) const;

  Ref<Image> imgBG, imgIcon;
  Ref<Text> txtDesc;
  Ref<Node> objLock, objUnlock;
};

class UnlockStats final : public Component {
 public:
  void OnShow();
  void OnShow(int hero);
  void OnBtnFeature(int id) const;
  const std::string& GetFeatureIcon(int hero, HeroDataRecord::Option option) const;

  void Bind(Binder& fields) override;

 private:
  int idHero = 0;
  Ref<Image> imgProgress;
  Ref<Text> txtProgress;
  std::vector<LevelStats> levelStats;
  std::vector<std::string> spriteBG;  // Locked, and reached.
  std::string sprDamage, sprHp, sprSpeed, sprKi;
};

}  // namespace ember
