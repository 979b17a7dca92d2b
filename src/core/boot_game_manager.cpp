/*
 * Takes the game from launch to its first scene. OnCreate reads the texts and settings; from the
 * first frame on, the configuration, the player's data and the game's data load one after another,
 * each started by the callback of the one before. Then IEShowPlay spawns the view and dialog pools
 * and waits for the ads, and InitGame chooses the tutorial, the main scene or an update message.
 * What a guarded step throws ends in Attempt, which replaces the loading text with the error.
 */
#include "core/boot_game_manager.h"

#include <cmath>
#include <string>

#include "core/audio_manager.h"
#include "core/game_manager.h"
#include "core/global_gui.h"
#include "core/language.h"
#include "core/links.h"
#include "core/play_state.h"
#include "core/scene_index.h"
#include "core/settings.h"
#include "data/config_data_manager.h"
#include "data/current_user.h"
#include "data/data_manager.h"
#include "data/profile_assistant.h"
#include "engine/scene/binder.h"
#include "engine/text/text.h"
#include "engine/text/text_case.h"
#include "engine/ui/button.h"
#include "engine/ui/clip_animation.h"
#include "platform/host.h"
#include "services/ads_manager.h"
#include "services/firebase_analytics_manager.h"
#include "ui/dialog_manager.h"
#include "ui/messages.h"
#include "ui/pending_reward.h"
#include "ui/view_manager.h"

namespace ember {
namespace {

constexpr std::string_view kLaunchedKey = "plenk.first";
constexpr int kTutorialHero = 0, kTutorialOpponent = 34;
constexpr float kDotSeconds = 0.5f, kLeastSeconds = 3, kVideoWaitSeconds = 2;

void CompleteFirstChapter() {
  DataManager& data = DataManager::I();
  for (int level = 0; level < kLevelsPerChapter; ++level) {
    data.OnUnlockedLevel(level, 0, 0);
    for (int star = 0; star < kStarsPerLevel; ++star) data.SetStarLevel(level, 0, 0, star);
    data.SetCompletedLevel(level, 0, 0);
  }
  data.MapCurrent = 1;
}

// The featured pack's key is written only if it is absent. The rest follows at weekends and on
// every third played day: on a weekday, playedDay 6 marks every pack and 7 returns early.
void MarkDoubleGemPacks() {
  const std::string featured = GameManager::X2GemKey(Remote().GetIDPackX2());
  if (!Prefs().Has(featured)) Prefs().SetInt(featured, 1);

  if (!GameManager::I().isWeekend() && DataManager::I().saveData.playedDay % 3 != 0) return;
  CurrentUser::main().x2SuperSaleSchedule.OnResetTimer();
  for (int pack = 0; pack < kGemPackCount; ++pack) Prefs().SetInt(GameManager::X2GemKey(pack), 1);
}

// Cuts the fraction off, so 12.9 counts as 12; the fallback is 0.
double RemoteWholeNumber(std::string_view key) { return std::trunc(Remote().GetDoubleValue(key, 0)); }

void EnterMainScene() { GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene); }
void OpenOwnStorePage() { OpenStorePage(Remote().app_id_android()); }

void EnterTutorial() {
  GameManager& game = GameManager::I();
  game.player = kTutorialHero;
  game.npc = kTutorialOpponent;
  game.gameMode = GameMode::VERSUS;
  GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::Tutorial);
}

}  // namespace

void BootGameManager::Bind(Binder& fields) {
  fields.Child("txtVersion", txtVersion);
  fields.Child("txtVersion2", txtVersion2);
  fields.Child("txtLoading", txtLoading);
  fields.Child("animTxtLoading", animTxtLoading);
  fields.Child("btnPlay", btnPlay);
  fields.Child("objFakeLoading", objFakeLoading);
  fields.Child("objLoading1", objLoading1);
  fields.Child("objLoading2", objLoading2);
  fields.Child("objFailure", objFailure);
  fields.Child("txtFailure", txtFailure);
}

// The first failure is final: once its panel is up, later steps are skipped. A step's callbacks
// are covered only if they run before the step returns.
void BootGameManager::Attempt(const Action& step) {
  if (objFailure->ActiveSelf()) return;
  try {
    step();
  } catch (const std::exception& error) {
    LogError("The game cannot start. {}", error.what());
    loadingText.Stop();
    txtLoading->SetActive(false);
    objFakeLoading->SetActive(false);
    txtFailure->SetText(error.what());
    objFailure->SetActive(true);
  }
}

void BootGameManager::OnCreate() {
  Attempt([this] {
    Localization::I().Read();
    ApplyStoredLanguage();
    Settings::CheckOverrides();
    ApplyDeveloperSwitches();

    version_current = Settings::Int("version_current");
    txtVersion->SetText(fmt::format("v.{}.{}", EMBERFIST_VERSION, version_current));
    txtVersion2->SetText(txtVersion->GetText());
    loadingText = Start(IEShowTxtLoading());
  });
}

// Clearing comes before the unlocking, which would otherwise be wiped when both switches are on.
void BootGameManager::ApplyDeveloperSwitches() {
  if (Settings::Flag("ClearCache")) ProfileAssistant::I().ClearAllStoredData();
  PlayState::I().isTest = Settings::Flag("isTest");
  if (Settings::Flag("isUnlockLevel")) CompleteFirstChapter();
}

void BootGameManager::OnFirstFrame() {
  PlayMusic(MusicIndex::MENU);
  CurrentHost().KeepScreenAwake();
  Attempt([this] { ConfigDataManager::I().Init([this] { EndInitConfig(); }); });
}

void BootGameManager::EndInitConfig() {
  DataManager::I().Init([this] { OnInitDataDone(); });
}

void BootGameManager::OnInitDataDone() {
  PendingReward::CreditLeftOver();
  GameManager::I().Init([this] { OnGameDataDone(); });
}

void BootGameManager::OnGameDataDone() {
  Start(Analytics().OnStartFB());
  // The least waiting time in IEShowPlay counts from here, so this must be set before that routine
  // starts.
  TimeLoad = Scenes::I().SecondsSinceLoad();
  Start(IEShowPlay());
}

// Cycles through 0 to 3 dots and never ends by itself; Attempt and IEShowPlay stop it.
Routine BootGameManager::IEShowTxtLoading() {
  for (std::size_t dots = 0;; dots = (dots + 1) % 4) {
    txtLoading->SetText(ToUpper(Localized("Other.Loading")) + std::string(dots, '.'));
    co_await Seconds(kDotSeconds);
  }
}

Routine BootGameManager::IEShowPlay() {
  co_await EndOfFrame();
  ViewManager::I().view_Pool->OnSpawnUI();
  co_await EndOfFrame();
  DialogManager::I().dialog_Pool->OnSpawnUI();
  co_await EndOfFrame();
  loaded = true;

  // Time already spent counts: if the pools took 1 second, 2 more are waited. The wait for the
  // ads' start-up below has no limit, while a missing video costs a single wait of 2 seconds.
  co_await Until([this] { return Scenes::I().SecondsSinceLoad() - TimeLoad >= kLeastSeconds; });
  co_await Until([] { return AdsManager::Instance().isInitSdk; });
  if (!AdsManager::Instance().IsVideoReady()) {
    LogInfo("Waiting ads...");
    co_await Seconds(kVideoWaitSeconds);
  }

  // Stopped first, or the routine would write its dots over the new text.
  loadingText.Stop();
  txtLoading->SetText(ToUpper(Localized("Other.TapToPlay")));
  animTxtLoading->Play();
  btnPlay->interactable = true;
  objLoading1->SetActive(!Remote().isLockFeature());
  objLoading2->SetActive(!Remote().isLockFeature());
  InitGame();
}

void BootGameManager::InitGame() {
  objFakeLoading->SetActive(false);
  MarkDoubleGemPacks();

  // Must be read before the key is written below, or the first launch would look like a later one.
  // The key is stored when the tutorial starts, not when it ends, so leaving it early does not
  // bring it back.
  const bool skipsTutorial = Prefs().Has(kLaunchedKey) || PlayState::I().isTest || Remote().isLockFeature();
  Prefs().SetInt(kLaunchedKey, 1);
  if (skipsTutorial) {
    OfferUpdateOrEnter();
  } else {
    EnterTutorial();
  }
}

// A remote version of 0, the fallback, enters at once. If this build is older and LockUpdate is 1,
// nothing here enters the main scene; otherwise closing the offer does, and if no dialog comes
// back it is entered directly.
void BootGameManager::OfferUpdateOrEnter() const {
  if (version_current >= RemoteWholeNumber(FirebaseRemote::RemoteKey::VersionCurrent)) {
    EnterMainScene();
  } else if (RemoteWholeNumber(FirebaseRemote::RemoteKey::LockUpdate) == 1) {
    ShowMessage(Localized("Tutorial.UpdateGame"), OpenOwnStorePage);
  } else if (BaseDialog* offer = ShowMessageWithOption(Localized("Tutorial.UpdateGame"),
                                                       Localized("Tutorial.UpdateGame2"), OpenOwnStorePage)) {
    offer->AddOnClose(EnterMainScene);
  } else {
    EnterMainScene();
  }
}

}  // namespace ember
