/*
 * Shows one level of a chapter map at the present difficulty: opponent, lock, stars and boss
 * reward. The group calls Show with its chapter, and the unlock state found there is what
 * IsUnlocked later reports, so until then the level counts as locked.
 */
#include "modes/campaign/select_level_node.h"

#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"

namespace ember {

void SelectLevelNode::Bind(Binder& fields) {
  fields.Required("levelId", levelId);
  fields.Required("charId", charId);
  fields.Value("isLevelBoss", isLevelBoss);
  fields.Child("spriteRenderer", spriteRenderer);
  fields.Children("starRenderers", starRenderers, kStarsPerLevel);
  fields.Child("objFace", objFace);
  fields.Child("objStars", objStars);
  fields.Child("objLock", objLock);
  // Needs isLevelBoss to have been read above. On other levels objReward stays empty, which Show
  // tests for.
  if (isLevelBoss) fields.Child("objReward", objReward);
}

void SelectLevelNode::Show(int mapId) {
  const DataManager& data = DataManager::I();
  const int dif = GameManager::I().dif;
  const bool completed = data.GetCompletedLevel(levelId, dif, mapId);
  unlock = data.OnGetUnlockLevel(levelId, dif, mapId) == 1;

  spriteRenderer->SetSprite(EnemyRecord(charId).image);
  objFace->grey = !unlock;
  objLock->SetActive(!unlock);
  // The reward is displayed until the boss is beaten at this difficulty.
  if (objReward) objReward->SetActive(!completed);
  objStars->SetActive(completed);
  // Each star has its own record, so a level can show the third without the second.
  for (int star = 0; star < kStarsPerLevel; ++star)
    starRenderers[star]->SetActive(data.GetStarLevel(levelId, dif, mapId, star) > 0);
}

}  // namespace ember
