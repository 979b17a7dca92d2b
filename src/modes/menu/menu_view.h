// The main menu: the player's hero, the ways to every mode and shop, and the badges that say where something waits. On
// entry it starts a new game day if one is due, and opens the daily gift or a sale offer.
#pragma once

#include <string>
#include <vector>

#include "ui/view.h"

namespace ember {

class DailyTaskPanel;
class DialogParams;
class HeroUIManager;
class Image;
class Text;
class TutorialView1;

class MenuView final : public View {
 public:
  void Setup(const ViewParams& params) override;
  void Localize() override;
  void PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void OnBackKey() override;
  void OnShowChest() override;

  void Bind(Binder& fields) override;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void BindHandlers(Binder& fields);
  void ShowHintOrDailyGift();
  void OfferSaleIfDue();
  void ShowHero();
  void OnRefreshItem();

  void OnStartGame();
  void OnTalent();
  void OnDailyMission();
  void OpenGifts(const DialogParams& params);

  Ref<Node> objHero;
  Ref<HeroUIManager> heroUI;
  Ref<Image> imgRank, imgHeroes;
  Ref<Text> txtName, txtDailyGift;
  Ref<Node> objChestNote, objOnlineRewardNote, objTalentNote, objUpgradeHeroNote, objSpinNote, OBJ_DAILY_TASK_NOTE;
  Ref<DailyTaskPanel> OBJ_DAILY_TASK_PANEL;
  Ref<Node> objSaleHero, objStarterPack;
  Ref<Node> objShop, objTalent, objConvert, objChest, objTounament, objTournamentLock;
  Ref<Node> tfShop, tfSetting, tfFreeFighter;
  Ref<TutorialView1> tutorialView, tutorialKey;
  std::string dailyGiftLabel;
  int shownHero = 0;
  int visitCounter = 0;  // Since the last sale offer.
};

}  // namespace ember
