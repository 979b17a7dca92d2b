// The rank gallery: a hero in each of its evolutions, those still ahead marked as locked.
#pragma once

#include <vector>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "shop/heroes/hero_ui_manager.h"
#include "ui/base_dialog.h"

namespace ember {

class InforRankDialog final : public BaseDialog {
 public:
  void Setup(const DialogParams& params) override;
  void WalkIn() override { OnGoTo(index_start); }
  void OnBack() override;

  void Bind(Binder& fields) override;

 private:
  struct HeroData {
    void OnShowHero(int hero, int rank_anim, int rank_skin, bool isLocked) const;
    void OnDiableHero() const { objMe->SetActive(false); }

    Ref<HeroUIManager> heroUI;
    Ref<Image> imgrank;
    Ref<Node> imgLock, objMe, objRank;
  };

  void OnGoTo(int index);
  void Turn(int by);

  std::vector<HeroData> heroes;
  std::vector<float> pos;  // Where the strip stands for each row.
  Ref<Node> rectTf, btnNext, btnPrev;
  Ref<Text> txtName;
  int idHero = 0, totalRank = 0, index_start = 0;
};

}  // namespace ember
