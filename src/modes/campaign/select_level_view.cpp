/*
 * Hosts the map of the chosen chapter together with its title, star count and shop button. Setup
 * settles the chapter and level, loads the matching SelectLevelGroup and fills in the rest, and
 * the group then handles taps on its levels. While the group's guide is running, the back and shop
 * buttons do nothing. The shared backdrop is switched off before the view walks in and on again
 * when it is deactivated, so those two steps belong together.
 */
#include "modes/campaign/select_level_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "engine/render/image.h"
#include "engine/scene/binder.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/text_case.h"
#include "modes/campaign/select_level_group.h"
#include "services/ads_manager.h"
#include "ui/dialog_manager.h"
#include "ui/params/store_params.h"
#include "ui/this_platform.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr int kStarsPerChest = 15;
// Counted from zero, so this is the fifth level.
constexpr int kFirstBossLevel = 4;

void SelectCurrentLevel() {
  DataManager& data = DataManager::I();
  const bool isEasy = GameManager::I().dif == 0;
  // Each difficulty keeps its own progress, and the choice is taken from the one being played.
  PlayState::I().MapSelected = isEasy ? data.MapCurrent : data.MapHardCurrent;
  PlayState::I().LevelSelected = isEasy ? data.LevelCurrent : data.LevelHardCurrent;
}

// On first arriving in a later chapter, and in the first one once for each level beyond its first boss.
void OfferChapterPack() {
  const int level = PlayState::I().LevelSelected, map = PlayState::I().MapSelected;
  const std::string visit = fmt::format("SelectLevelView.{}.{}", level, map);
  // In the first chapter level index 4 is not enough but 5 is; in later chapters it has to be
  // index 0. This must be read before the visit is recorded on the next line.
  const bool isDue = !Prefs().Has(visit) && (map == 0 ? level > kFirstBossLevel : level == 0);
  // Recorded even when no offer is due, so each pair of level and chapter gets a single chance.
  Prefs().SetInt(visit, 1);
  // A pack already bought for this chapter is not offered again.
  if (isDue && Prefs().GetInt(fmt::format("buy_pack_chap{}", map)) == 0)
    DialogManager::Show(DialogIndex::PopupPackChap1, PopupPackChapterParams{map});
}

}  // namespace

void SelectLevelView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Child("tfMap", tfMap);
  fields.Child("rectNameView", rectNameView);
  fields.Child("tfButtonBack", tfButtonBack);
  fields.Child("tfMessageTutorial", tfMessageTutorial);
  fields.Child("txtTitle", txtTitle);
  fields.Child("txtNameView", txtNameView);
  fields.Child("txtStarCollect", txtStarCollect);
  fields.Child("imgProgress", imgProgress);
  fields.Child("imgHeroes", imgHeroes);
  fields.Handler("OnShopHero", [this] { OnShopHero(); });
  fields.Handler("OnLevelSelected", [](int level) {
    PlayState::I().LevelSelected = level;
    PlaySound(MenuSoundIndex::CHOOSE);
    ViewManager::SwitchBehindCurtain(ViewIndex::StoryModeView);
  });
}

void SelectLevelView::Setup(const ViewParams& params) {
  View::Setup(params);
  // A negative chapter means none has been chosen yet, so the player's current progress decides.
  // LoadMap needs a valid one.
  if (PlayState::I().MapSelected < 0) SelectCurrentLevel();
  // Has to come before LoadMap, whose nodes read their unlock state as they are shown.
  DataManager::I().OnUnlockedLevel(0, 0, 0);  // This screen can be reached without the carousel.
  LoadMap();

  if (ThisPlatform::IsTablet()) {
    rectNameView->position = {548, -606};
    tfMessageTutorial->position.x = -149;
  } else {
    tfButtonBack->position.x = ThisPlatform::IsIphoneX() ? 100 : 54;
  }
  const int stars = DataManager::I().StarReward;
  txtStarCollect->SetText(fmt::format("{}/{}", stars, kStarsPerChest));
  // The bar stops at full while the text goes on counting: 9 stars fill 0.6, and 18 read 18/15
  // with a fill of 1.
  imgProgress->fill = Clamp01(static_cast<float>(stars) / kStarsPerChest);
  imgHeroes->SetSprite(HeroRecord(GameManager::I().player).OnGetAvatarRankCurrent());
}

void SelectLevelView::LoadMap() {
  // Removes the previous map at once, so two maps do not stand under tfMap together.
  if (currenLevelGroup) currenLevelGroup->GetNode().DestroyNow();
  currenLevelGroup = &Instantiate<SelectLevelGroup>(SelectLevelGroup::TemplateOf(PlayState::I().MapSelected), tfMap);
  currenLevelGroup->Show();
  // Passes on the chapter's opponents in level order for later use.
  PlayState::I().ListEnemyId = currenLevelGroup->Opponents();
}

void SelectLevelView::Localize() {
  const int number = PlayState::I().MapSelected + 1;
  txtTitle->SetKey(fmt::format("Campaign.Chapter{}", number));
  txtNameView->SetText(ToUpper(Localized("Other.Chapter", number) + " - " +
                               Localized(GameManager::I().dif != 0 ? "Other.Hard" : "Other.Easy")));
}

// The map covers the whole screen, so no backdrop need be drawn under it.
void SelectLevelView::PreWalkIn() { UI2DManager::I().SetActive(false); }

void SelectLevelView::WalkedIn() {
  AdsManager::Instance().RequestInterstitial();
  PlayMusic(MusicIndex::WORLDMAP);
  // Waits until the view has walked in, so the offer opens over the finished screen.
  OfferChapterPack();
}

void SelectLevelView::WalkedOut() { AudioManager::I().StopMusic(); }

void SelectLevelView::OnDeactivate() {
  if (currenLevelGroup) currenLevelGroup->GetNode().Destroy();
  // Existing may return null, in which case there is no backdrop to bring back.
  if (UI2DManager* backdrops = UI2DManager::Existing()) backdrops->SetActive(true);
}

// Asked each frame because the group ends its guide by itself and does not notify this view.
void SelectLevelView::OnFrame() { tfMessageTutorial->SetActive(currenLevelGroup && currenLevelGroup->IsGuiding()); }

void SelectLevelView::OnBack() {
  // The guide leaves choosing a level as the way on, so leaving is refused until it is over.
  if (currenLevelGroup->IsGuiding()) return;
  PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchBehindCurtain(ViewIndex::SelectMapView);
}

void SelectLevelView::OnShopHero() {
  if (currenLevelGroup->IsGuiding()) return;
  PlayMusic(MusicIndex::MENU);
  PlayClick();
  ViewManager::SwitchBehindCurtain(ViewIndex::ShopView);
}

}  // namespace ember
