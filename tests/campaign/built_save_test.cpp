/*
 * Launches the game on a stored, fully built save and checks that heroes and talents have nothing
 * left to upgrade, then walks through the menus to the last level of the first and last chapters.
 * The save goes in before Launch, so the whole walk runs on it.
 */
#include "campaign/built_save.h"

#include "campaign/touches.h"
#include "core/game_config.h"
#include "core/game_manager.h"
#include "data/config_data_manager.h"
#include "data/data_manager.h"
#include "support/game_test.h"

namespace ember::campaign {
namespace {

class BuiltSave : public GameTest {};

TEST_F(BuiltSave, HoldsEveryHeroAtItsTopAndOpensEachHardLastBoss) {
  constexpr int kFighter = 3;
  StoreBuiltSave(*this, kFighter);
  Launch();
  Home();

  for (int hero = 0; hero < kHeroCount; ++hero) {
    const HeroDataRecord& record = HeroRecord(hero);
    EXPECT_TRUE(record.getUnlocked()) << record.name;
    EXPECT_FALSE(record.isShowUpgrade()) << record.name << " can still level up";
    EXPECT_EQ(record.getRank_Upped(), record.getMaxRank_Upped()) << record.name;
  }
  for (const ConfigTalentDataNode& talent : Tables().configTalentData.talentDatas)
    EXPECT_TRUE(Tables().configTalentData.IsTalentMaxLevel(talent.talent)) << talent.name;
  EXPECT_EQ(GameManager::I().player, kFighter);

  for (const int chapter : {0, kChapterCount - 1}) {
    // Difficulty 1 must open this level while its completion is still unrecorded, so the last boss
    // remains to be beaten.
    EXPECT_FALSE(DataManager::I().GetCompletedLevel(kLastLevel, 1, chapter));
    TapPastOffers(*this, "OnStartGame");
    Until("SelectMapView");
    TapPastOffers(*this, "OnSelectDif(1)");
    TapPastOffers(*this, fmt::format("SelectMap({})", chapter));
    TapPastOffers(*this, fmt::format("OnSelectLevel({})", kLastLevel));
    Until("BoosterDialog");
    // Both chapters are entered from the home screen, so the first visit ends there too.
    Home();
  }
  ExpectNoErrors();
}

}  // namespace
}  // namespace ember::campaign
