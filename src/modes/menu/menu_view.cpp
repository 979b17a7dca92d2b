/*
 * Drives the main menu: it shows the current hero, marks what is waiting to be collected or
 * upgraded, and leads to the other views and dialogs. Setup loads the save, applies the daily
 * state and decides which features are visible. PreWalkIn counts the visit before WalkedIn uses
 * that count to decide on a sale offer. While the view is up, item changes refresh the notes, and
 * OnFrame polls what has no event here: the gift timer, the selected hero and the owned packs.
 */
#include "modes/menu/menu_view.h"

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/play_state.h"
#include "data/campaign_progress.h"
#include "data/combo_packs.h"
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "data/hero_improvement.h"
#include "data/save_game_manager.h"
#include "engine/base/random.h"
#include "engine/base/run.h"
#include "engine/render/image.h"
#include "engine/resources/parse.h"
#include "engine/scene/binder.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/text_case.h"
#include "engine/ui/input.h"
#include "modes/tournament/tournament_entry.h"
#include "services/ads_manager.h"
#include "services/firebase_remote.h"
#include "shop/daily/daily_rules.h"
#include "shop/heroes/hero_ui_manager.h"
#include "shop/missions/daily_task_panel.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/sale_offer.h"
#include "ui/this_platform.h"
#include "ui/tutorial/tutorial_view1.h"
#include "ui/ui_2d_manager.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

// Campaign levels to win first.
constexpr int kTalentsLevel = 5;
// The counter must exceed this, so a repeat offer comes on the fourth visit after the last one.
constexpr int kVisitsBetweenOffers = 3;
// A saved preference: at 1 the key hint is due, and showing it moves the value to 2 so that it
// does not come back.
constexpr std::string_view kEpicKeyStage = "epic_key_tutorial";

bool HasReached(int totalLevel) { return GameManager::I().GetTotalLevel() >= totalLevel; }

bool IsChestWaiting() {
  const CurrentUser& user = CurrentUser::main();
  // A chest waits when its countdown is not running, or when the player holds a key of either
  // kind.
  return !user.commonChestSchedule.IsCounDown() || !user.epicChestSchedule.IsCounDown() ||
         DataManager::I().commonkey() > 0 || DataManager::I().epickey() > 0;
}

void Open(DialogIndex dialog, const DialogParams& params = {}) {
  PlayClick();
  DialogManager::Show(dialog, params);
}

void GoTo(ViewIndex view) {
  PlayClick();
  ViewManager::SwitchBehindCurtain(view);
}

// All that is left of the campaign while the features are locked.
void StartQuickFight() {
  GameManager& game = GameManager::I();
  game.dif = 0;
  PlayState::I().MapSelected = DataManager::I().MapCurrent;
  PlayState::I().LevelSelected = DataManager::I().LevelCurrent;
  // The opponent is drawn at random and does not depend on the map and level stored above.
  game.npc = Random::Rules().Range(3, 22);
  Open(DialogIndex::BoosterDialog);
}

}  // namespace

void MenuView::Bind(Binder& fields) {
  View::Bind(fields);
  fields.Child("objHero", objHero);
  fields.Child("heroUI", heroUI);
  fields.Child("imgRank", imgRank);
  fields.Child("imgHeroes", imgHeroes);
  fields.Child("txtName", txtName);
  fields.Child("txtDailyGift", txtDailyGift);
  fields.Child("objChestNote", objChestNote);
  fields.Child("objOnlineRewardNote", objOnlineRewardNote);
  fields.Child("objTalentNote", objTalentNote);
  fields.Child("objUpgradeHeroNote", objUpgradeHeroNote);
  fields.Child("objSpinNote", objSpinNote);
  fields.Child("OBJ_DAILY_TASK_PANEL", OBJ_DAILY_TASK_PANEL);
  fields.Child("OBJ_DAILY_TASK_NOTE", OBJ_DAILY_TASK_NOTE);
  fields.Child("objSaleHero", objSaleHero);
  fields.Child("objStarterPack", objStarterPack);
  fields.Child("objShop", objShop);
  fields.Child("objTalent", objTalent);
  fields.Child("objConvert", objConvert);
  fields.Child("objChest", objChest);
  fields.Child("objTounament", objTounament);
  fields.Child("objTournamentLock", objTournamentLock);
  fields.Child("tfShop", tfShop);
  fields.Child("tfSetting", tfSetting);
  fields.Child("tfFreeFighter", tfFreeFighter);
  fields.Child("tutorialView", tutorialView);
  fields.Child("tutorialKey", tutorialKey);
  BindHandlers(fields);
}

void MenuView::BindHandlers(Binder& fields) {
  fields.Handler("OnStartGame", [this] { OnStartGame(); });
  fields.Handler("OnStartTournament", Action(EnterTournament));
  fields.Handler("OnTalent", [this] { OnTalent(); });
  fields.Handler("OnDailyMission", [this] { OnDailyMission(); });
  fields.Handler("OnArena", [] {
    // Entering the arena silences the menu music, which the views reached through GoTo do not do
    // here.
    AudioManager::I().StopMusic();
    ViewManager::SwitchBehindCurtain(ViewIndex::ArenaView);
  });
  fields.Handler("OnShop", [this] {
    GoTo(ViewIndex::ShopView);
    tutorialView->OnNextTutorial();
  });
  fields.Handler("OnHowToPlay", [] { GoTo(ViewIndex::TutorialView); });
  fields.Handler("OnCasino", [] { GoTo(ViewIndex::CasinoView); });
  fields.Handler("OnSetting", [] { Open(DialogIndex::SettingView); });
  fields.Handler("OnDailyLoginReward", [this] { OpenGifts(OnlineParams{}); });
  fields.Handler("OnNoelGift", [this] { OpenGifts({}); });
  fields.Handler("OnConvert", [] { Open(DialogIndex::PopupConvert); });
  fields.Handler("OnShowSaleHero", [] { Open(DialogIndex::PackCombo); });
  fields.Handler("OnAdsAchievement", [] { Open(DialogIndex::AchievementDialog); });
  fields.Handler("OnShowConvert", [this] {
    PlayClick();
    OnShowChest();
  });
  fields.Handler("OnShowStarterPack", [] {
    PlayClick();
    // The click sounds either way, but the offer opens only while the pack is not yet owned.
    if (!OwnsComboPack(kStarterPack)) DialogManager::Show(DialogIndex::PackCombo, PopupComboParams{kStarterPack});
  });
  fields.Handler("OnFighterPack", [](int index) {
    // Apart from 6, the button's index is turned into a dialog by adding 14, so index 2 opens the
    // dialog with value 16. Renumbering DialogIndex would send these buttons elsewhere.
    DialogManager::Show(index == 6 ? DialogIndex::NoelPackDialog : static_cast<DialogIndex>(index + 14));
  });
}

void MenuView::OnFirstFrame() {
  // The grants below are for test runs only. They are followed by a single save, not one per hero.
  if (!PlayState::I().isTest) return;
  DataManager& data = DataManager::I();
  data.AddZeni(99'999'999, DataManager::kCheat);
  data.AddDiamond(99'999'999, DataManager::kCheat);
  for (int hero = 0; hero < kHeroCount; ++hero) data.AddFragment(hero, 99'999, DataManager::kCheat);
  data.SaveGameData();
}

void MenuView::Setup(const ViewParams& params) {
  View::Setup(params);
  // Puts the story hero back in place of whichever hero another mode left selected. ShowHero at
  // the end of Setup draws from this value.
  GameManager::I().player = GameManager::I().cachePlayerStory;
  if (ThisPlatform::IsIphoneX()) {
    tfShop->position.x = 150;
    tfSetting->position.x = 90;
    tfFreeFighter->position.x = -150;
  }

  DataManager& data = DataManager::I();
  // The order matters: the save is loaded, then the day is checked, and only then are the daily
  // tasks, the gift and the talents looked at.
  SaveGameManager::I().Load();
  data.CheckResetNewDay();
  // Subscribed before the login mission is updated below, so a change announced by that update
  // already reaches the note.
  data.OnDailyQuestUpdate.Subscribe(
      this, [this] { OBJ_DAILY_TASK_NOTE->SetActive(OBJ_DAILY_TASK_PANEL->ReCheckDailyTask()); });
  OBJ_DAILY_TASK_NOTE->SetActive(OBJ_DAILY_TASK_PANEL->CheckDailyTask());
  data.UpdateDailyMission(TypeMission::LOGIN);
  ShowHintOrDailyGift();
  if (data.CanUpgradeTalent() && data.GetTalentUpgradeCount() <= 0) Prefs().SetInt("PopupTalent", 1);

  CheckWinCache();
  // Grey is only the look; OnTalent repeats the level check and explains the lock when pressed.
  objTalent->grey = !HasReached(kTalentsLevel);
  objTournamentLock->SetActive(!IsTournamentOpen());
  // A remote switch hides these six together. OnStartGame reads the same switch and then starts a
  // quick fight instead of opening the map.
  for (Node* feature : {objChest, objShop, objTalent, objConvert, objTounament, objHero})
    feature->SetActive(!Remote().isLockFeature());
  ShowHero();
}

void MenuView::ShowHintOrDailyGift() {
  if (Prefs().GetInt(kEpicKeyStage) == 1) {
    tutorialKey->OnShow();
    Prefs().SetInt(kEpicKeyStage, 2);
  }
  // The upgrade hint goes before the gift dialog, so the two do not open over each other. If the
  // hint is shown, an uncollected gift does not open by itself on this Setup.
  if (CanImproveSomeHero() && tutorialView->GetState() == TutorialView1::State::Pending) {
    tutorialView->OnShow();
  } else if (!DataManager::I().isCollectDailyGift) {
    OpenGifts(OnlineParams{});
  }
}

// Cached because OnFrame writes the label on each frame until the gift is collected.
void MenuView::Localize() { dailyGiftLabel = Localized("Menu.DailyGift"); }

void MenuView::PreWalkIn() {
  ++visitCounter;
  UI2DManager::I().ShowUI(UI2D::MENU);
}

void MenuView::WalkedIn() {
  AdsManager::Instance().RequestInterstitial();
  if (!AudioManager::I().isMusicPlaying()) PlayMusic(MusicIndex::MENU);
  // Called once by hand, since the subscription reports only later changes.
  OnRefreshItem();
  DataManager::I().OnItemChange.Subscribe(this, [this] { OnRefreshItem(); });
  OfferSaleIfDue();
}

void MenuView::WalkedOut() {
  // Both callbacks capture this view. One was subscribed in WalkedIn and the other in Setup, but
  // both end here.
  DataManager::I().OnItemChange.Unsubscribe(this);
  DataManager::I().OnDailyQuestUpdate.Unsubscribe(this);
}

void MenuView::OfferSaleIfDue() {
  // A reference into PlayState, so setting it below is remembered outside this view. It holds true
  // once an offer has been made.
  bool& hasOffered = PlayState::I().isFirstOpen;
  // The first offer needs only a collected daily gift, and later ones need the counter. After an
  // offer the counter is 0, so visits 1, 2 and 3 return here and visit 4 offers again, whether or
  // not the gift is collected.
  if (visitCounter <= kVisitsBetweenOffers && (hasOffered || !DataManager::I().isCollectDailyGift)) return;
  hasOffered = true;
  visitCounter = 0;
  ShowSaleOffer();
}

void MenuView::ShowHero() {
  // Remembered so that OnFrame can tell when the selected hero has changed and redraw only then.
  shownHero = GameManager::I().player;
  const HeroDataRecord& hero = HeroRecord(shownHero);
  heroUI->OnShow(shownHero);
  imgRank->SetSprite(GameManager::I().spriteRanks.at(ToInt(hero.getRank())));
  imgHeroes->SetSprite(hero.OnGetAvatarRankCurrent());
  txtName->SetText(hero.name);
}

void MenuView::OnRefreshItem() {
  objChestNote->SetActive(IsChestWaiting());
  objOnlineRewardNote->SetActive(IsOnlineRewardWaiting() || AreFreeGiftsWaiting());
  objSpinNote->SetActive(!CurrentUser::main().freeSpinVideoSchedule.IsCounDown());
  objTalentNote->SetActive(DataManager::I().CanUpgradeTalent());
  objUpgradeHeroNote->SetActive(CanImproveSomeHero());
}

void MenuView::OnFrame() {
  // A shortcut that works only when the host runs with the developer option.
  if (Input::Pressed(Key{'6'}) && CurrentHost().Options().developer) DialogManager::Show(DialogIndex::popupTalent);

  // Once today's gift is collected the label counts down; before that it shows the localized
  // caption.
  if (DataManager::I().isCollectDailyGift) {
    txtDailyGift->SetText(CurrentUser::main().onedaySchedule.GetTimerMinutesAndHourAndSecond());
  } else {
    txtDailyGift->SetText(dailyGiftLabel);
  }
  if (shownHero != GameManager::I().player) ShowHero();  // A dialog has unlocked one, which selects it.
  // Checked on each frame, so the buttons disappear soon after a purchase made in a dialog over
  // the menu.
  objStarterPack->SetActive(!OwnsComboPack(kStarterPack));
  objSaleHero->SetActive(!OwnsAllComboPacks());
}

void MenuView::OnBackKey() {
  // The first back press closes an open task panel; only without one does the exit dialog appear.
  if (OBJ_DAILY_TASK_PANEL->IsOpen()) return OBJ_DAILY_TASK_PANEL->Close();
  DialogManager::Show(DialogIndex::ExitGameDialog);
}

void MenuView::OnStartGame() {
  LogInfo("gameMode {}", ChoiceName(ToInt(GameManager::I().gameMode), kGameModeNames));
  // The campaign runs as VERSUS, so a mode left by another screen is replaced here. The log line
  // above still shows the old one.
  GameManager::I().gameMode = GameMode::VERSUS;
  if (Remote().isLockFeature()) return StartQuickFight();
  GoTo(ViewIndex::SelectMapView);
}

void MenuView::OnTalent() {
  PlayClick();
  if (!HasReached(kTalentsLevel)) return ShowLockedFeature(kTalentsLevel, Localized("Other.Talents"));
  // The callback tests the note again, as upgrades made in the dialog can use up what it
  // announced.
  DialogManager::Show(DialogIndex::popupTalent, {},
                      [this] { objTalentNote->SetActive(DataManager::I().CanUpgradeTalent()); });
}

void MenuView::OnDailyMission() {
  // Opening or closing the panel counts as having seen the note. The next daily quest update
  // decides afresh whether to show it.
  OBJ_DAILY_TASK_NOTE->SetActive(false);
  if (OBJ_DAILY_TASK_PANEL->IsOpen()) {
    PlaySound(MenuSoundIndex::BACK);
    OBJ_DAILY_TASK_PANEL->Close();
  } else {
    PlayClick();
    OBJ_DAILY_TASK_PANEL->Open();
  }
}

// The calendar may give a hero, who is then the player's.
void MenuView::OpenGifts(const DialogParams& params) {
  PlayClick();
  DialogManager::Show(DialogIndex::OnlineAndFreeDialog, params, [this] {
    ShowHero();
    OnRefreshItem();
  });
}

void MenuView::OnShowChest() {
  // The key hint moves on before the chest opens. The call below names View explicitly, because a
  // plain OnShowChest would call this method again without end.
  tutorialKey->OnNextTutorial();
  View::OnShowChest();
}

}  // namespace ember
