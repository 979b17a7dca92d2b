/*
 * Draws one talent from the level in DataManager, and shows the light and the upgrade as the
 * roulette calls for them. Show reads the level anew at each call, so OnUpgrade must come after
 * the new level is stored.
 */
#include "shop/talents/talent_node.h"

#include "data/data_manager.h"
#include "engine/scene/binder.h"
#include "engine/scene/tween.h"
#include "engine/ui/clip_animation.h"
#include "shop/talents/talent_text.h"
#include "ui/dialog_manager.h"

namespace ember {
namespace {

constexpr float kLitScale = 1.2f, kLightSeconds = 0.06f;

}  // namespace

void TalentNode::Bind(Binder& fields) {
  fields.Choice("talent", talent, kTalentNames);
  fields.Sibling(btnTalent);
  fields.Sibling(anim);
  fields.Child("imgBg", imgBg);
  fields.Child("imgIcon", imgIcon);
  fields.Child("txtLevel", txtLevel);
  fields.Child("objLock", objLock);
  fields.Child("objLevel", objLevel);
  fields.Child("objLit", objLit);
  fields.Handler("OnClick", [this] { OnClick(); });
}

void TalentNode::Show() {
  const int level = DataManager::I().GetTalentLevel(talent);
  // Below 0 the talent is locked and its background grey; level 0 is the first one owned and reads
  // 1.
  objLock->SetActive(level < 0);
  objLevel->SetActive(level >= 0);
  imgBg->GetNode().grey = level < 0;
  txtLevel->SetText(level + 1);
}

void TalentNode::Light(bool lit) {
  objLit->SetActive(lit);
  // At 0.06 s the scaling takes half of the roulette's shortest pause, 0.12 s, so it is done
  // before the light moves on.
  ScaleTo(GetNode(), lit ? kLitScale : 1, kLightSeconds).With(Ease::OutBack);
}

void TalentNode::OnUpgrade() {
  Show();
  anim->Play("Upgrade");
}

void TalentNode::OnClick() const {
  DialogManager::I().ShowToolTip(GetNode().WorldPosition(), TalentTitle(talent), TalentTip(talent));
}

}  // namespace ember
